#pragma once
// The printer behind a small interface of its own. Qt's print support lives in
// a module of the program (libtallory-print.so) that is loaded the first time
// the user prints, so that starting the program does not load and bind it.
#include <QRect>

#include <memory>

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
    // The printable part of the page in device pixels, at the current resolution.
    virtual QRect paintRectPixels() const = 0;
    // What a QPainter begins on to print.
    virtual QPaintDevice *paintDevice() = 0;
};

// The file name of the print module and the function it exports, which returns
// a new PrintDevice on the system's printer at high resolution (owned by the
// caller).
constexpr char PrintModuleName[] = "libtallory-print.so";
constexpr char PrintModuleMaker[] = "TalloryNewSystemPrinter";

// The system's printer, made by the print module from the program's module
// folder (ProgramFile). Null when the module cannot be loaded; the module stays
// loaded once it has been.
std::unique_ptr<PrintDevice> OpenSystemPrinter();
