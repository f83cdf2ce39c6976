#pragma once
// PrintDevice on a QPrinter: the system's printer when the user prints, a PDF
// printer in the tests. Not final: tests stand in for a print server's answer.
#include "common/printdevice.h"

#include <QPrinter>

class QtPrintDevice : public PrintDevice {
public:
    explicit QtPrintDevice(QPrinter::PrinterMode mode = QPrinter::ScreenResolution) : m_printer(mode) {}
    QPrinter &printer() { return m_printer; }

    PrinterChoice choose(QWidget *parent) override;
    void setCopyCount(int copies) override { m_printer.setCopyCount(copies); }
    void setLandscape() override { m_printer.setPageOrientation(QPageLayout::Landscape); }
    void setResolution(int dotsPerInch) override { m_printer.setResolution(dotsPerInch); }
    int resolution() const override { return m_printer.resolution(); }
    void setDocName(const QString &title) override { m_printer.setDocName(title); }
    QString name() const override;
    QRect paintRectPixels() const override { return m_printer.pageLayout().paintRectPixels(m_printer.resolution()); }
    QPaintDevice *paintDevice() override { return &m_printer; }
    bool jobAccepted() const override;

private:
    QPrinter m_printer;
};
