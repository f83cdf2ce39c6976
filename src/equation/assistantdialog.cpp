#include "equation/assistantdialog.h"

#include "common/twips.h"
#include "common/vbcolor.h"
#include "surface/icons.h"

#include <QGuiApplication>
#include <QScreen>

Qt::WindowFlags FormulaDialogFlags()
{
    return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
}

void PlaceFormulaDialog(QWidget *window, float widthTwips, float heightTwips)
{
    window->setWindowFlags(FormulaDialogFlags());
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    const int w = TwipsToPixels(widthTwips);
    const int h = TwipsToPixels(heightTwips);
    QRect screen(0, 0, 1024, 768);
    if (QScreen *s = QGuiApplication::primaryScreen())
        screen = s->availableGeometry();
    window->setFixedSize(w, h);
    window->move(screen.x() + (screen.width() - w) / 2, screen.y() + (screen.height() - h) / 2);
}

void SetUpFormulaDialog(QWidget *window, const QString &name, const QString &title, uint back,
                        float widthTwips, float heightTwips)
{
    window->setObjectName(name);
    window->setWindowTitle(title);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setAutoFillBackground(true);
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, VbColor(back));
    window->setPalette(pal);
    PlaceFormulaDialog(window, widthTwips, heightTwips);
}

TwipLabel *ClosePicture(QWidget *parent, const QString &name, float left, float top)
{
    auto *image = new TwipLabel(name, QString(), left, top, 300, 300, parent);
    image->setPixmap(SurfaceIcon(QStringLiteral("close"), TwipsToPixels(300), TwipsToPixels(300)));
    image->setToolTip(QStringLiteral("Close dialog"));
    image->setCursor(Qt::PointingHandCursor);
    QObject::connect(image, &TwipLabel::mouseMoved, image, [image] { image->setBorderStyle(1); });
    return image;
}

QChar UpperKey(QChar c)
{
    const QString up = QString(c).toUpper();
    return up.size() == 1 ? up.at(0) : c;
}
