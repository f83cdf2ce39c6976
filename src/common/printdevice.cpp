#include "common/printdevice.h"

#include "common/specialfolder.h"

#include <QLibrary>

std::unique_ptr<PrintDevice> OpenSystemPrinter()
{
    using Maker = PrintDevice *(*)();
    static Maker maker = nullptr;
    if (!maker) {
        // Looked up again after a failure: the module may have been put in place since.
        QLibrary module(ProgramFile(ProgramFileKind::Module, QString::fromLatin1(PrintModuleName)));
        if (module.load())
            maker = reinterpret_cast<Maker>(module.resolve(PrintModuleMaker));
    }
    return std::unique_ptr<PrintDevice>(maker ? maker() : nullptr);
}
