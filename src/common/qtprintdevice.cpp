#include "common/qtprintdevice.h"

#include <QPrintDialog>

#if TALLORY_HAVE_CUPS
#include <cups/cups.h>
#endif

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
#if TALLORY_HAVE_CUPS
    // Qt's CUPS engine hands the job to the server when the painter ends and
    // drops the server's answer (a queue that refuses jobs, a server that is
    // gone); libcups keeps the answer to this thread's last request. A PDF file
    // goes nowhere near CUPS, so an earlier answer says nothing about it.
    if (m_printer.outputFormat() == QPrinter::NativeFormat && m_printer.outputFileName().isEmpty())
        return cupsLastError() < IPP_STATUS_ERROR_BAD_REQUEST;
#endif
    return true;
}
