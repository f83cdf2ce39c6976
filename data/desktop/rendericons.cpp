// Draws the program's icon at fixed sizes from its one drawing, tallory.svg:
//   rendericons SVG OUTDIR SIZE...  writes OUTDIR/NxN/apps/tallory.png for each size.
// Run at build time, so that every size comes from the SVG as it stands; the
// window's own icon is drawn the same way (src/shell/picturedata.cpp).
#include "common/pixelsource.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    // No display is needed; the SVG reader is a plugin of the application's.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: rendericons SVG OUTDIR SIZE...\n");
        return 2;
    }
    for (int i = 3; i < args.size(); ++i) {
        const int size = args[i].toInt();
        const QImage image = IconAtSize(args[1], size);
        if (image.isNull()) {
            std::fprintf(stderr, "rendericons: cannot draw %s at %d\n", qPrintable(args[1]), size);
            return 1;
        }
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args[2]).arg(size);
        if (!QDir().mkpath(folder) || !image.save(folder + "/tallory.png")) {
            std::fprintf(stderr, "rendericons: cannot write %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
