#pragma once
// The printer behind a small interface of its own, so that the interaction
// seam can show the printer dialog on it and tests can print on a PDF printer.
// QtPrintDevice (qtprintdevice.h) is the one on Qt's QPrinter.
#include <QRect>
#include <QString>

class QPaintDevice;
class QWidget;

struct PrinterChoice {
    bool accepted = false;
    int copies = 1;
};

class PrintDevice {
public:
    virtual ~PrintDevice() = default;
    // Qt's printer dialog on this printer: whether it was accepted, and the
    // copies asked for.
    virtual PrinterChoice choose(QWidget *parent) = 0;
    virtual void setCopyCount(int copies) = 0;
    virtual void setLandscape() = 0;
    virtual void setResolution(int dotsPerInch) = 0;
    virtual int resolution() const = 0;
    // The title print queues and PDF viewers show for the job.
    virtual void setDocName(const QString &title) = 0;
    // The printer's name, or the file it prints into; for messages.
    virtual QString name() const = 0;
    // The printable part of the page in device pixels, at the current resolution.
    virtual QRect paintRectPixels() const = 0;
    // What a QPainter begins on to print.
    virtual QPaintDevice *paintDevice() = 0;
    // After a job has ended: whether the print system took it. A print server
    // can refuse a job that Qt reports as printed.
    virtual bool jobAccepted() const = 0;
};
