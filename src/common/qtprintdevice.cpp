#include "common/qtprintdevice.h"

#include <QLibrary>
#include <QPrintDialog>

namespace {

// libcups' cupsLastError(), looked up when a job has gone to a CUPS queue: by
// then Qt's CUPS print plugin has loaded the library, so nothing more loads.
// The program does not link libcups, which with the libraries it brings
// (gnutls, krb5, avahi...) would load at every start for the sake of a print.
// Null when libcups cannot be found.
using LastErrorFunction = int (*)();
LastErrorFunction CupsLastError()
{
    static const LastErrorFunction function = [] {
        QLibrary cups(QStringLiteral("cups"), 2);
        return reinterpret_cast<LastErrorFunction>(cups.resolve("cupsLastError"));
    }();
    return function;
}

// The first of IPP's error codes (client-error-bad-request, RFC 8011): below
// it the server took the request; libcups' own failures lie above.
constexpr int IppFirstError = 0x0400;

}  // namespace

PrinterChoice QtPrintDevice::choose(QWidget *parent)
{
    QPrintDialog dialog(&m_printer, parent);
    PrinterChoice choice;
    choice.accepted = dialog.exec() == QDialog::Accepted;
    choice.copies = m_printer.copyCount();
    return choice;
}

QString QtPrintDevice::name() const
{
    if (!m_printer.outputFileName().isEmpty())
        return m_printer.outputFileName();
    return m_printer.printerName();
}

bool QtPrintDevice::jobAccepted() const
{
    // Qt's CUPS engine hands the job to the server when the painter ends and
    // drops the server's answer (a queue that refuses jobs, a server that is
    // gone); libcups keeps the answer to this thread's last request. A PDF file
    // goes nowhere near CUPS, so an earlier answer says nothing about it.
    if (m_printer.outputFormat() != QPrinter::NativeFormat || !m_printer.outputFileName().isEmpty())
        return true;
    const LastErrorFunction lastError = CupsLastError();
    // Without libcups Qt's print plugin could not have printed through CUPS
    // either, and there is no answer to read.
    return !lastError || lastError() < IppFirstError;
}
