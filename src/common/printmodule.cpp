// The print module: the one place that links Qt's print support. The program
// loads it through OpenSystemPrinter when the user prints.
#include "common/qtprintdevice.h"

extern "C" Q_DECL_EXPORT PrintDevice *TalloryNewSystemPrinter()
{
    return new QtPrintDevice(QPrinter::HighResolution);
}
