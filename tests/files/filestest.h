/*
 * Gives each scheme-file test a prepared environment and clears it up afterwards. SetUp builds on
 * the base fixture: it makes the test panel and product folders, wires the scheme files, zeroes
 * GraphPending and counts every start-page close and show request the file notifier emits.
 * TearDown closes the scheme, save, delete and temp-save windows, discards the vortex and resets
 * the registries. The static helpers read and write whole files, and expectOneMessage checks the
 * scripted interaction after a step.
 */
#pragma once
// What the scheme-file tests share: the product folders made, the scheme files'
// reactions wired, and every window of this layer closed after each test.
#include "common/specialfolder.h"
#include "files/autosave.h"
#include "files/deletedialog.h"
#include "files/filenotices.h"
#include "files/productfolders.h"
#include "files/savedialog.h"
#include "formula/formulastore.h"
#include "shell/wiring.h"
#include "surface/schemewindow.h"
#include "surface/sharedcontrols.h"
#include "testenv.h"
#include "testpanel.h"

#include <QByteArray>
#include <QFile>
#include <QString>

class FilesTest : public TalloryTest {
protected:
    void SetUp() override
    {
        TalloryTest::SetUp();
        EnsureTestPanel();
        EnsureProductFolders();
        WireSchemeFiles();
        // Zeroed here and again in TearDown, so a pending graph left by one test never changes how
        // the next one's closes and saves behave.
        Shared().GraphPending = 0;
        // Reset before the connections are made, so a test compares against zero or against a
        // value it reads itself.
        startPageClosed = 0;
        startPageShown = 0;
        // The lambdas capture this and bump the fixture's counters, so a test can count the
        // requests a single open or close caused.
        QObject::connect(&FileNotices(), &FileNotifier::startPageCloseRequested, [this] { ++startPageClosed; });
        QObject::connect(&FileNotices(), &FileNotifier::startPageShowRequested, [this] { ++startPageShown; });
    }
    void TearDown() override
    {
        CloseSchemeWindow();
        DiscardVortex();
        CloseSaveDialog();
        CloseDeleteDialog();
        CloseTempSave();
        ResetRegistries();
        Shared().GraphPending = 0;
    }

    static QString product() { return ProductFolder(); }
    static QString resource() { return ResourceFolder(); }
    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        // A missing or unreadable file reads as an empty array, so a comparison against it fails
        // instead of throwing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
    }
    // The one message the step showed: its text, under the program's title, with OK alone.
    void expectOneMessage(const QString &text)
    {
        EXPECT_EQ(interaction.messages(), QStringList{text});
        const QList<ScriptedInteraction::Call> calls = interaction.callsOf("message");
        // The guard keeps the checks from indexing an empty list when no message was shown; the
        // messages comparison above has already failed in that case.
        if (!calls.isEmpty()) {
            EXPECT_EQ(calls.first().title, "Tallory");
            EXPECT_EQ(calls.first().buttons, int(MsgButtons::Ok));
        }
    }

    int startPageClosed = 0;
    int startPageShown = 0;
};
