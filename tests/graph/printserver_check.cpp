// Run by printserver_test.sh against a private cupsd with two raw queues, one
// that takes jobs and one that rejects them (cupsreject): printing on the real
// print server, through Qt's own CUPS engine, as the print command does after
// the printer dialog. The script gives the queues' names and cupsd's process.
#include "graphfixture.h"

#include "common/qtprintdevice.h"
#include "shell/printing.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

namespace {

class PrintServer : public GraphTest {
protected:
    void SetUp() override
    {
        GraphTest::SetUp();
        makeMain();
        OpenSchemeWindow();
    }
    // Prints the scheme window on the queue (or into the PDF file) with the
    // dialog answered by the script; the messages the user saw, one a line.
    std::string print(QtPrintDevice &device, int copies = 1)
    {
        interaction.calls.clear();
        interaction.printerAnswers << PrinterChoice{true, copies};
        PrintCommand(device, [this](int) { ++jobs; });
        return interaction.messages().join(QLatin1Char('\n')).toStdString();
    }
    static std::string refusedMessage(const QString &queue)
    {
        return QStringLiteral("Printing could not start on \"%1\". Check that the printer is ready, or choose "
                              "another one.")
            .arg(queue)
            .toStdString();
    }
    // The jobs the server holds for the queue, done or not, as lpstat lists them.
    static int serverJobs(const QString &queue)
    {
        QProcess lpstat;
        lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o"), queue});
        if (!lpstat.waitForFinished(30000))
            return -1;
        return QString::fromLocal8Bit(lpstat.readAllStandardOutput()).count(QLatin1Char('\n'));
    }
    int jobs = 0;
};

QString Queue(const char *variable) { return qEnvironmentVariable(variable); }

}  // namespace

// The server is up: the accepting queue takes each copy, the rejecting one
// turns the first away and the user is told, as for any printer that would not print.
TEST_F(PrintServer, AcceptedJobsAreSilentARefusedOneIsReported)
{
    const QString accepting = Queue("TALLORY_ACCEPTING_QUEUE"), refusing = Queue("TALLORY_REFUSING_QUEUE");
    ASSERT_FALSE(accepting.isEmpty());
    ASSERT_FALSE(refusing.isEmpty());
    ASSERT_TRUE(QPrinterInfo::availablePrinterNames().contains(accepting))
        << QPrinterInfo::availablePrinterNames().join(' ').toStdString();

    QtPrintDevice taking(QPrinter::HighResolution);
    taking.printer().setPrinterName(accepting);
    ASSERT_EQ(taking.printer().outputFormat(), QPrinter::NativeFormat);
    EXPECT_EQ(print(taking, 2), "");
    EXPECT_EQ(jobs, 2);
    EXPECT_EQ(serverJobs(accepting), 2);

    jobs = 0;
    QtPrintDevice turning(QPrinter::HighResolution);
    turning.printer().setPrinterName(refusing);
    EXPECT_EQ(print(turning, 2), refusedMessage(refusing));
    EXPECT_EQ(jobs, 0);
    EXPECT_EQ(serverJobs(refusing), 0);
    // The window is whole again.
    EXPECT_FALSE(frmCustom()->Picture11->isVisibleTo(frmCustom()));
    EXPECT_TRUE(frmCustom()->tools->isVisibleTo(frmCustom()));

    // The queue takes jobs again: so does the program.
    QtPrintDevice again(QPrinter::HighResolution);
    again.printer().setPrinterName(accepting);
    EXPECT_EQ(print(again), "");
}

// The server stops while the printer dialog is open, its queue chosen: the job
// goes nowhere and the user is told; a PDF file still prints without a server.
// Runs last: it stops the script's cupsd.
TEST_F(PrintServer, AServerGoneIsReportedAndAFileStillPrints)
{
    const QString accepting = Queue("TALLORY_ACCEPTING_QUEUE");
    const int cupsd = Queue("TALLORY_CUPSD_PID").toInt();
    ASSERT_FALSE(accepting.isEmpty());
    ASSERT_GT(cupsd, 0);
    QtPrintDevice gone(QPrinter::HighResolution);
    gone.printer().setPrinterName(accepting);
    ASSERT_EQ(gone.printer().printerName(), accepting);
    ASSERT_EQ(::kill(cupsd, SIGTERM), 0);
    bool stopped = false;
    for (int i = 0; i < 100 && !stopped; ++i) {
        QProcess lpstat;
        lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-r")});
        lpstat.waitForFinished(10000);
        stopped = QString::fromLocal8Bit(lpstat.readAllStandardOutput()).contains(QStringLiteral("not running"));
        if (!stopped)
            QThread::msleep(100);
    }
    ASSERT_TRUE(stopped);
    EXPECT_EQ(print(gone), refusedMessage(accepting));
    EXPECT_EQ(jobs, 0);

    jobs = 0;
    QTemporaryDir folder;
    QtPrintDevice file(QPrinter::HighResolution);
    file.printer().setOutputFormat(QPrinter::PdfFormat);
    file.printer().setOutputFileName(folder.filePath("scheme.pdf"));
    EXPECT_EQ(print(file), "");
    EXPECT_EQ(jobs, 1);
    EXPECT_GT(QFileInfo(folder.filePath("scheme.pdf")).size(), 1000);
}
