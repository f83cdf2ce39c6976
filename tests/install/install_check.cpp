// Run by install_test.sh from a copy placed in an installed tree (or alone in
// an empty folder): the program finds its tips, samples and help program the
// way the installed program does.
#include "shellfixture.h"

#include "common/specialfolder.h"
#include "files/schemereader.h"
#include "surface/schemewindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QXmlStreamReader>

namespace {

QString Beside(const QString &relative) { return QDir::cleanPath(ProgramFolder() + "/" + relative); }

QStringList TipLinesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromLatin1(file.readAll()).replace("\r\n", "\n").split('\n');
    lines.removeAll(QString());
    return lines;
}

// The folder the data is expected in for this run.
QString DataFolder(const QString &suite)
{
    if (suite == "Installed")
        return Beside("../share/tallory");
    return QDir::cleanPath(qEnvironmentVariable("XDG_DATA_DIRS").section(':', 0, 0) + "/tallory");
}

class Layout : public ShellTest {
protected:
    // The program folder is this executable's own, as for the installed program.
    void SetUp() override
    {
        ShellTest::SetUp();
        OverrideProgramFolder(QString());
    }
    QString suite() const { return ::testing::UnitTest::GetInstance()->current_test_suite()->name(); }

    void tipIsReadFrom(const QString &folder)
    {
        // Nothing lies beside the executable: the data must come from elsewhere.
        ASSERT_FALSE(QFileInfo::exists(ProgramFolder() + "/TIPOFDAY01.TXT"));
        const QString tips = folder + "/TIPOFDAY01.TXT";
        const QStringList lines = TipLinesOf(tips);
        ASSERT_FALSE(lines.isEmpty()) << tips.toStdString();
        EXPECT_EQ(ProgramFile(ProgramFileKind::Data, "tipofday01.txt"), tips);
        makeMain();
        ASSERT_NE(frmTip(), nullptr);
        EXPECT_TRUE(lines.contains(frmTip()->lblTipText->text())) << frmTip()->lblTipText->text().toStdString();
    }

    void sampleOpens()
    {
        makeMain();
        ASSERT_TRUE(OpenSample("Packaging"));
        EXPECT_TRUE(interaction.messages().isEmpty());
        ASSERT_NE(frmCustom(), nullptr);
        EXPECT_EQ(frmCustom()->Text4->text(), "Carton Packaging Stats");
        EXPECT_EQ(frmCustom()->A[1]->text(), "30");
    }
};

class Installed : public Layout {};
class Xdg : public Layout {};
class Lone : public Layout {};

} // namespace

TEST_F(Installed, TipComesFromShare) { tipIsReadFrom(DataFolder(suite())); }
TEST_F(Installed, SampleOpens) { sampleOpens(); }

TEST_F(Installed, HelpProgramResolvesAndStarts)
{
    const QString help = Beside("../libexec/tallory/Help");
    ASSERT_TRUE(QFileInfo(help).isExecutable());
    EXPECT_EQ(ProgramFile(ProgramFileKind::Helper, "Help"), help);
    makeMain();
    main->helpCommand();
    ASSERT_EQ(interaction.callsOf("startProgram").size(), 1);
    EXPECT_EQ(interaction.callsOf("startProgram").first().text, help);

    // The installed help program itself comes up and keeps running.
    QProcess process;
    process.start(help, {});
    ASSERT_TRUE(process.waitForStarted(10000));
    EXPECT_FALSE(process.waitForFinished(1500)) << process.readAllStandardError().toStdString();
    process.kill();
    process.waitForFinished(5000);
}

// Print asks for a printer wherever the program lies: nothing is loaded from beside it.
TEST_F(Installed, PrintAsksForAPrinter)
{
    makeMain();
    main->printCommand();
    EXPECT_EQ(interaction.callsOf("choosePrinter").size(), 1);
    EXPECT_TRUE(interaction.messages().isEmpty());  // cancelled by the script: no word
}

TEST_F(Xdg, TipComesFromTheDataDirs) { tipIsReadFrom(DataFolder(suite())); }
TEST_F(Xdg, SampleOpens) { sampleOpens(); }

// A copy of the program with no data anywhere keeps its own messages.
TEST_F(Lone, MissingDataKeepsItsMessages)
{
    makeMain();
    ASSERT_NE(frmTip(), nullptr);
    EXPECT_TRUE(frmTip()->lblTipText->text().startsWith("That the TIPOFDAY01.TXT file was not found? "));
    EXPECT_FALSE(OpenSample("Packaging"));
    EXPECT_EQ(interaction.messages(), QStringList{"Invalid"});
    EXPECT_EQ(ProgramFile(ProgramFileKind::Helper, "Help"), ProgramFolder() + "/Help");
    // A lone copy prints all the same.
    main->printCommand();
    EXPECT_EQ(interaction.callsOf("choosePrinter").size(), 1);
}

// The icon's PNGs at each size are the SVG drawn at that size: same shape, same colours.
TEST_F(Installed, IconPngsAreTheSvgAtEachSize)
{
    const QString hicolor = Beside("../share/icons/hicolor");
    const QString svg = hicolor + "/scalable/apps/tallory.svg";
    ASSERT_TRUE(QFileInfo::exists(svg));
    for (int size : {16, 32, 48, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage png = QImage(QStringLiteral("%1/%2x%2/apps/tallory.png").arg(hicolor).arg(size))
                               .convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(png.size(), QSize(size, size));
        QImageReader reader(svg, "svg");
        reader.setScaledSize(QSize(size, size));
        const QImage drawn = reader.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(drawn.size(), QSize(size, size)) << reader.errorString().toStdString();
        // The rounded square's corners are clear, and its blue (#2a6fb8) fills the
        // margin left of the input boxes.
        EXPECT_EQ(qAlpha(png.pixel(0, 0)), 0);
        EXPECT_EQ(QColor(png.pixel(size * 4 / 32, size / 2)), QColor(0x2a, 0x6f, 0xb8));
        int differing = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb a = png.pixel(x, y), b = drawn.pixel(x, y);
                const int most = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                           std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
                differing += most > 24;
            }
        EXPECT_LE(differing, size * size / 100) << "pixels unlike the SVG's";
    }
}

// The running window's icon and the caption strip's product icon are the
// installed icon: the same pixels at every size the window offers.
TEST_F(Installed, TheWindowIconIsTheInstalledIcon)
{
    const QString hicolor = Beside("../share/icons/hicolor");
    makeMain();
    const QIcon icon = main->windowIcon();
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
    const auto samePixels = [](const QImage &a, const QImage &b) {
        if (a.size() != b.size())
            return false;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                // Premultiplied and back: a step of rounding in the faintest edge pixels.
                const int tolerance = qAlpha(p) < 64 ? 8 : 1;
                if (std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance ||
                    std::abs(qBlue(p) - qBlue(q)) > tolerance || std::abs(qAlpha(p) - qAlpha(q)) > 1)
                    return false;
            }
        return true;
    };
    const auto installed = [&](int size) {
        return QImage(QStringLiteral("%1/%2x%2/apps/tallory.png").arg(hicolor).arg(size))
            .convertToFormat(QImage::Format_ARGB32);
    };
    for (int size : {16, 32, 48}) {
        SCOPED_TRACE(size);
        const QImage shown = icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_TRUE(samePixels(shown, installed(size)));
    }
    auto *strip = main->findChild<QLabel *>("Image9");
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(samePixels(strip->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), installed(16)));
}

// Desktops match the program's windows to its entry by the window class.
TEST_F(Installed, DesktopEntryNamesTheWindowClass)
{
    QFile entry(Beside("../share/applications/tallory.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split('\n');
    // The program's application name, which Qt gives its windows as their class.
    EXPECT_TRUE(lines.contains("StartupWMClass=Tallory"));
    EXPECT_TRUE(lines.contains("Icon=tallory"));
}

// One version: the about box shows the project's version, which the build
// hands to the install script, and the installed metainfo gives it as its release.
TEST_F(Installed, AboutAndMetainfoShowTheProjectVersion)
{
    const QString version = qEnvironmentVariable("TALLORY_EXPECT_VERSION");
    ASSERT_FALSE(version.isEmpty()) << "install_test.sh gives the project's version";
    makeMain();
    Click(main->Label12);
    ASSERT_NE(frmAbout(), nullptr);
    auto *shown = frmAbout()->findChild<QLabel *>("lblVersion");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text().toStdString(), ("Version " + version).toStdString());

    QFile metainfo(Beside("../share/metainfo/org.brackenworth.Tallory.metainfo.xml"));
    ASSERT_TRUE(metainfo.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&metainfo);
    QStringList releases;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("release"))
            releases << xml.attributes().value("version").toString();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(releases, QStringList{version});
}
