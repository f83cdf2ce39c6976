// Draws the shell's pictures into PNG files: drawpictures <folder>.
// Run by hand when a picture changes; the PNGs are kept with the sources.
#include "shell/shellpictures.h"

#include <QGuiApplication>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QHash<QString, QImage> pictures = DrawShellPictures(1.0);
    for (auto it = pictures.begin(); it != pictures.end(); ++it) {
        const QImage img = it.value().convertToFormat(QImage::Format_ARGB32);
        if (!img.save(folder + "/" + it.key() + ".png"))
            return 1;
    }
    return 0;
}
