#pragma once
// What every fuzz target shares: a private home, so that settings and scheme
// files never touch the user's own, and an interaction that answers every
// dialog at once without keeping a record (a record would grow without end).
#include "common/interaction.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// Points HOME and the XDG folders at a fresh temporary folder that lives as
// long as the process, and installs the quiet interaction. Call first.
void PrepareFuzzProcess();

// The private home made by PrepareFuzzProcess.
QString FuzzHome();

// Writes bytes to a file, replacing what it held; aborts when it cannot, since
// a target that silently reads no file fuzzes nothing.
void WriteFuzzFile(const QString &path, const QByteArray &bytes);

// The line between the files of one scheme in the whole-reader target's input.
inline const QByteArray SchemeFileSeparator = "\n~~~~ next file ~~~~\n";

inline QByteArray FuzzBytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

class QuietInteraction : public Interaction {
public:
    int message(const QString &, const QString &, MsgButtons, MsgIcon) override { return MsgOk; }
    QAction *popup(QMenu *, const QPoint &) override { return nullptr; }
    QString openFile(QWidget *, const FileRequest &) override { return QString(); }
    QString saveFile(QWidget *, const FileRequest &) override { return QString(); }
    PrinterChoice choosePrinter(QWidget *, PrintDevice *) override { return PrinterChoice(); }
    bool startProgram(const QString &) override { return false; }
    bool openUrl(const QUrl &) override { return false; }
};
