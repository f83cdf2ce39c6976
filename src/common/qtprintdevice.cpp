#include "common/qtprintdevice.h"

#include <QPrintDialog>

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
