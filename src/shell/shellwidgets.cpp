/*
 * Helpers for the shell's windows: twip placement and centring, staying on top, translucency from
 * a percent, a strip that paints its own background, and pictures looked up by stem. ShellPicture
 * is the one source of pictures. At a ratio other than 1 it takes a fresh drawing from the shell
 * drawings, else it uses the built-in pixel table, else the PNG resource. ProductIcon,
 * ProductPicture, ShowShellPicture and PictureLabel all get their pictures through it.
 */
#include "shell/shellwidgets.h"

#include "shell/picturedata.h"
#include "shell/shellpictures.h"

#include "common/twips.h"
#include "common/vbcolor.h"
#include "common/pixeldraw.h"
#include "common/commands.h"
#include "common/twipgeometry.h"

#include <QApplication>
#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPixmap>
#include <QScreen>
#include <cmath>

void MakeTopmost(QWidget *window)
{
    // Changing a window flag can move the window, so the geometry is put back afterwards.
    const QRect keep = window->geometry();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    window->setAttribute(Qt::WA_ShowWithoutActivating, true);
    window->setGeometry(keep);
}

void CentreTwips(QWidget *window, double width, double height, const QWidget *over)
{
    const int w = TwipsToPixels(width);
    const int h = TwipsToPixels(height);
    QRect area;
    // Centres on the given window's frame, else on the primary screen's free area. For example,
    // 600 by 400 on a 1920 by 1040 area at the origin lands at (660, 320). With no screen the
    // window goes to (0, 0).
    if (over)
        area = over->frameGeometry();
    else if (QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    else
        area = QRect(0, 0, w, h);
    window->setGeometry(area.x() + (area.width() - w) / 2, area.y() + (area.height() - h) / 2, w, h);
}

int TranslucentAlpha(int percent)
{
    // A percent outside 0..100 gives -1, which translucent ignores. For example, 50 gives 127.5,
    // and nearbyint under the default rounding makes that 128.
    if (percent > 100 || percent < 0)
        return -1;
    return int(std::nearbyint(double(percent) / 100.0 * 255.0));
}

void translucent(QWidget *frm, int percent)
{
    const int alpha = TranslucentAlpha(percent);
    if (alpha < 0 || !frm)
        return;
    frm->setWindowOpacity(alpha / 255.0);
}

QString CssColor(unsigned bgr) { return VbColor(bgr).name(); }

TaskStrip::TaskStrip(QWidget *parent, const QColor &back) : QWidget(parent), m_back(back)
{
    QPalette own = QGuiApplication::palette();
    // Every role is marked as set, so no colour is taken from the parent's palette.
    own.setResolveMask(~QPalette::ResolveMask(0));  // every role, none from the parent
    setPalette(own);
    // paintEvent fills every rectangle it is asked for, so Qt need not clear the area first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TaskStrip::paintEvent(QPaintEvent *event) { QPainter(this).fillRect(event->rect(), m_back); }

namespace {
// The pictures of the first frame are built in, ready to draw; the others are
// decoded when a dialog first needs them.
const ShellPixels *builtInPicture(const QString &stem)
{
    // Scans up to the entry with a null stem that ends the table.
    for (const ShellPixels *p = ShellPixelTable; p->stem; ++p)
        if (stem == QLatin1String(p->stem))
            return p;
    return nullptr;
}

QImage pixelImage(const ShellPixels &p)
{
    // The image reads the table's pixels in place; the table is static, so it outlives the image.
    // The stride is 4 bytes per 32-bit pixel.
    return QImage(reinterpret_cast<const uchar *>(p.pixels), p.width, p.height, p.width * 4,
                  p.alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}
} // namespace

QPixmap ShellPicture(const QString &stem, qreal ratio)
{
    // At ratio 1, or for a stem that is not drawn, the lookup goes on to the built-in pixels and
    // then to ":/shell/<stem>.png".
    if (ratio != 1.0) {
        const QImage drawn = DrawShellPicture(stem, ratio);
        if (!drawn.isNull())
            return QPixmap::fromImage(drawn);
    }
    if (const ShellPixels *p = builtInPicture(stem))
        return QPixmap::fromImage(pixelImage(*p));
    return QPixmap(":/shell/" + stem + ".png");
}

QIcon ProductIcon()
{
    return WindowIcon([](int pixels) {
        // The 32 pixel picture has the plain stem "product"; every other size has its pixel count
        // after it.
        return ShellPicture(pixels == 32 ? QStringLiteral("product") : QStringLiteral("product%1").arg(pixels));
    });
}

QPixmap ProductPicture(int size, qreal ratio)
{
    // Beside the window icon's sizes, the 32 pixel picture at 200 % and 300 %.
    QIcon icon = ProductIcon();
    // These larger pictures let icon.pixmap pick a sharp source for 32 pixels at 200 % and 300 %.
    for (const char *stem : {"product64", "product96"})
        icon.addPixmap(ShellPicture(QLatin1String(stem)));
    return icon.pixmap(QSize(size, size), ratio);
}

void ShowShellPicture(QLabel *label, const QString &stem)
{
    ShowPicture(label, [stem](qreal ratio) { return ShellPicture(stem, ratio); });
}

void ShowShellPicture(CommandButton *command, const QString &stem)
{
    ShowPicture(command, [stem](qreal ratio) { return ShellPicture(stem, ratio); });
}

CommandButton *PictureLabel(QWidget *parent, const QString &name, const QString &stem, const QString &tip,
                         double left, double top)
{
    auto *l = new CommandButton(parent, name);
    ShowShellPicture(l, stem);
    l->setToolTip(tip);
    l->setHand(true);
    MoveTwips(l, left, top);
    // Sized to the picture's logical size, so the button fits it at any device pixel ratio.
    l->resize(l->pixmap().deviceIndependentSize().toSize());
    return l;
}
