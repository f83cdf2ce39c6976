/*
 * Builds one help page from a PageDef: a title, then blocks of paragraphs, hint and warning icons,
 * pictures, rules and links placed in twips, and optional Previous, Next or Done commands. The
 * constructor first creates a widget for every block, then runs a layout pass that only measures
 * the bottom edge. If that edge passes the limit, a bisection finds the largest picture scale that
 * fits, and a final pass places everything at that scale; text never shrinks. Each paragraph is
 * also appended to a HelpText beneath the other widgets, which the accessibility code reads as the
 * page's document. Links and navigation commands only emit linkClicked and navigate, and the frame
 * acts on them.
 */
#include "helppage.h"

#include "helpart.h"
#include "linkopener.h"

#include "common/commandbutton.h"
#include "common/picturekeeper.h"
#include "common/vbcolor.h"

#include <QFrame>
#include <QPainter>
#include <QTextDocument>

namespace help {

namespace {

constexpr int kBodyX = 720;
constexpr int kBodyW = 8055;
constexpr int kGap = 180;        // between paragraphs
constexpr int kShotGap = 240;    // around screenshots and rules

QString WithHost(QString text)
{
    // Every "%HOST%" in the text is replaced by SiteHost().
    return text.replace(QLatin1String("%HOST%"), SiteHost());
}

// The colour is a program colour number turned into a QColor by VbColor, and plain-text format
// keeps a '<' in the text from being taken as markup.
HelpLabel *BodyLabel(QWidget *page, const QString &text, quint32 color, double points)
{
    auto *label = new HelpLabel(WithHost(text), page);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    label->setFont(font);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, VbColor(color));
    label->setPalette(pal);
    return label;
}

// Height in twips of a label wrapped to the body width.
int WrappedHeightTw(QLabel *label, int widthTw)
{
    // heightForWidth works in pixels, so the result is multiplied back by 15: the 8055-twip body
    // is Px = 537 pixels wide, and if three lines of 18 pixels fit there, the height is 54 × 15 =
    // 810 twips.
    return label->heightForWidth(Px(widthTw)) * TwipsPerPixel;
}

QPixmap ValidEntriesPicture(qreal ratio = 1.0)
{
    // The entries a formula accepts, drawn as one table picture.
    const char *rows[][2] = {
        {"I1 ... I60", "the value of input box 1 to 60"},
        {"A1 ... A12", "the value of answer box 1 to 12"},
        {"12   .5   -3   2.5E3", "plain numbers"},
        {"+   -   *   /", "add, subtract, multiply, divide"},
        {"^", "raise to a power:  I1 ^ 3"},
        {"SQ", "square, written after its value:  (I1)SQ"},
        {"R", "square root, written after its value:  (I1)R"},
        {"SIN  COS  TAN", "sine, cosine, tangent:  (SIN(I1))"},
        {"ASIN  ACOS  ATAN", "inverse functions:  (ATAN(I2))"},
        {"(   )", "brackets: what is inside is calculated first"},
    };
    const int rowH = 24, col1 = 170, width = 520;
    const int count = int(sizeof rows / sizeof rows[0]);
    // Ten rows plus the header row make 11 × 24 = 264 pixels; the extra pixel keeps the bottom
    // border line at y 264 inside the picture.
    const int height = rowH * (count + 1) + 1;
    // The pixmap has ratio times as many device pixels (1040 × 530 at ratio 2), while all the
    // painting below stays in logical units.
    QPixmap pix(qRound(width * ratio), qRound(height * ratio));
    pix.setDevicePixelRatio(ratio);
    pix.fill(Qt::white);
    QPainter p(&pix);
    QFont head(QStringLiteral("Arial"));
    head.setPointSizeF(9.75);
    head.setBold(true);
    QFont body(QStringLiteral("Arial"));
    body.setPointSizeF(9.75);
    p.fillRect(0, 0, width, rowH, VbColor(VbLightGrey));
    p.setFont(head);
    p.drawText(QRect(8, 0, col1, rowH), Qt::AlignVCenter, QStringLiteral("Entry"));
    p.drawText(QRect(col1 + 8, 0, width - col1, rowH), Qt::AlignVCenter, QStringLiteral("Meaning"));
    p.setFont(body);
    for (int i = 0; i < count; ++i) {
        const int y = rowH * (i + 1);
        p.drawText(QRect(8, y, col1, rowH), Qt::AlignVCenter, QString::fromLatin1(rows[i][0]));
        p.drawText(QRect(col1 + 8, y, width - col1, rowH), Qt::AlignVCenter,
                   QString::fromLatin1(rows[i][1]));
    }
    p.setPen(VbColor(VbGrey));
    // i runs from 0 to count + 1 (eleven), so the last line is the bottom border at y 264.
    for (int i = 0; i <= count + 1; ++i)
        p.drawLine(0, rowH * i, width, rowH * i);
    p.drawLine(0, 0, 0, rowH * (count + 1));
    p.drawLine(col1, 0, col1, rowH * (count + 1));
    // The right border is drawn at width - 1 so it stays inside the 520-pixel picture.
    p.drawLine(width - 1, 0, width - 1, rowH * (count + 1));
    return pix;
}

} // namespace

HelpPage::HelpPage(const PageDef &def, QWidget *parent) : QWidget(parent)
{
    setObjectName(def.name);
    setWindowTitle(def.title);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    // The page keeps the size its definition gives, however much of it the content fills.
    setFixedSize(Px(def.widthTw), Px(def.heightTw));
    setProperty("Left", 0.0);
    setProperty("Top", 0.0);
    setProperty("Width", double(def.widthTw));
    setProperty("Height", double(def.heightTw));

    auto *title = BodyLabel(this, def.title, 0, 11.25);
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setWordWrap(false);
    PlaceTw(title, def.titleXTw, 240, kBodyW, WrappedHeightTw(title, kBodyW));
    // Tab reaches the title, then the text, then the page's commands.
    title->setFocusPolicy(Qt::TabFocus);
    title_ = title;
    // HelpText lowers itself in its constructor, so it lies below the title; the widgets created
    // later lie above it anyway.
    auto *text = new HelpText(def.title, this);

    // Build every block first, then place them top to bottom. Pictures take
    // the body width (never more than their own size) and shrink together
    // when the page would otherwise run past its bottom.
    struct Placed {
        const PageBlock *block;
        QWidget *widget;
        QWidget *icon;
        QPixmap source;
        int textHeightTw;
    };
    QVector<Placed> placed;
    // part counts every block from 1, pictures and rules included, so "Para3" names the third
    // block, not the third paragraph.
    int part = 0;
    for (const PageBlock &block : def.blocks) {
        ++part;
        Placed item{&block, nullptr, nullptr, QPixmap(), 0};
        switch (block.kind) {
        case PageBlock::Text:
        case PageBlock::Hint:
        case PageBlock::Warning: {
            auto *label = BodyLabel(this, block.text, block.color, block.points);
            label->setObjectName(QStringLiteral("Para%1").arg(part));
            text->append(label->text());
            item.widget = label;
            item.textHeightTw = WrappedHeightTw(label, kBodyW);
            if (block.kind != PageBlock::Text) {
                auto *icon = new QLabel(this);
                icon->setObjectName(block.kind == PageBlock::Hint ? QStringLiteral("Bulb%1").arg(part)
                                                                  : QStringLiteral("Prohibit%1").arg(part));
                // PictureKeeper gets a function that draws the icon at a given device pixel ratio,
                // rather than one fixed pixmap.
                PictureKeeper::keep(icon, [hint = block.kind == PageBlock::Hint](qreal ratio) {
                    return hint ? BulbIcon(ratio) : ProhibitIcon(ratio);
                });
                item.icon = icon;
            }
            break;
        }
        case PageBlock::Shot:
        case PageBlock::Table: {
            auto *label = new QLabel(this);
            label->setObjectName(QStringLiteral("Picture%1").arg(part));
            label->setProperty("Source", block.text);
            // A screenshot is loaded from ":/help/" plus the block's text, and a table is drawn at
            // ratio 1; a missing resource gives a null pixmap, which pictureSize turns into 0 × 0.
            item.source = block.kind == PageBlock::Shot ? QPixmap(QStringLiteral(":/help/") + block.text)
                                                        : ValidEntriesPicture();
            item.widget = label;
            break;
        }
        case PageBlock::Rule: {
            auto *line = new QFrame(this);
            line->setObjectName(QStringLiteral("Line%1").arg(part));
            line->setAutoFillBackground(true);
            QPalette lp = line->palette();
            lp.setColor(QPalette::Window, VbColor(VbGrey));
            line->setPalette(lp);
            item.widget = line;
            break;
        }
        case PageBlock::Link: {
            auto *link = new CommandButton(this, QStringLiteral("Label1"));
            // The caption is the address without a scheme; the click emits this caption, and the
            // frame turns it into an address.
            link->setText(SiteHost() + QLatin1Char('/') + block.text);
            link->setLink(true);
            QFont font(QStringLiteral("Arial"));
            font.setPointSizeF(9.75);
            font.setBold(true);
            link->setFont(font);
            QPalette lp = link->palette();
            lp.setColor(QPalette::WindowText, VbColor(DarkNavy));
            link->setPalette(lp);
            link->setCursor(Qt::PointingHandCursor);
            connect(link, &CommandButton::clicked, this,
                    [this, link] { emit linkClicked(link->text()); });
            item.widget = link;
            break;
        }
        }
        placed << item;
    }

    // The size of a picture at a given scale, in pixels.
    auto pictureSize = [](const Placed &item, double scale) {
        QSize size = item.source.size();
        // A null or empty source takes no space, so only its gaps remain.
        if (size.isEmpty())
            return QSize(0, 0);
        // The limit is the body width and, when block.size is positive, that many twips of height;
        // otherwise 1 << 20 twips, which leaves the height effectively unlimited.
        const QSize bound(Px(kBodyW), Px(item.block->size > 0 ? item.block->size : 1 << 20));
        if (size.width() > bound.width() || size.height() > bound.height())
            size = size.scaled(bound, Qt::KeepAspectRatio);
        return QSize(qRound(size.width() * scale), qRound(size.height() * scale));
    };
    // Places everything at a scale; returns the bottom in twips.
    auto layout = [&](double scale, bool apply) {
        // The body starts at 840 twips, below the title placed at 240.
        int y = 840;
        for (const Placed &item : placed) {
            const PageBlock &block = *item.block;
            switch (block.kind) {
            case PageBlock::Text:
            case PageBlock::Hint:
            case PageBlock::Warning:
                if (apply) {
                    PlaceTw(item.widget, kBodyX, y, kBodyW, item.textHeightTw);
                    if (item.icon)
                        PlaceTw(item.icon, 240, y, 360, 360);
                }
                // A paragraph with an icon takes at least the icon's 360 twips, so a one-line hint
                // does not let the next block overlap its icon.
                y += (item.icon ? std::max(item.textHeightTw, 360) : item.textHeightTw) + kGap;
                break;
            case PageBlock::Shot:
            case PageBlock::Table: {
                // The previous block has already added kGap, so adding the difference makes the
                // gap above a picture 240 twips instead of 180.
                y += kShotGap - kGap;
                const QSize size = pictureSize(item, scale);
                if (apply) {
                    auto *label = static_cast<QLabel *>(item.widget);
                    // On a scaled screen the picture is made from its source at
                    // the device's pixels: a screenshot from all its pixels, the
                    // table drawn again.
                    PictureKeeper::keep(label, [source = item.source, size, table = block.kind == PageBlock::Table](
                                                   qreal ratio) {
                        // At ratio 1 (or an invalid ratio) the source is only scaled to the
                        // logical size; at other ratios it is scaled to the device pixels and
                        // tagged with the ratio, so it still covers size logical pixels.
                        if (ratio <= 0 || qFuzzyCompare(ratio, 1.0))
                            return source.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
                        const QPixmap from = table ? ValidEntriesPicture(ratio) : source;
                        QPixmap shown = from.scaled(QSize(qRound(size.width() * ratio), qRound(size.height() * ratio)),
                                                    Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                        shown.setDevicePixelRatio(ratio);
                        return shown;
                    });
                    label->setFixedSize(size);
                    // Whole pixels are multiplied by 15, so Px turns the twips back into exactly
                    // the same pixel size.
                    PlaceTw(label, kBodyX, y, size.width() * TwipsPerPixel, size.height() * TwipsPerPixel);
                }
                y += size.height() * TwipsPerPixel + kShotGap;
                break;
            }
            case PageBlock::Rule:
                if (apply)
                    PlaceTw(item.widget, 480, y, 8535, TwipsPerPixel);
                // A rule is 15 twips (one pixel) tall, from x 480 over 8535 twips.
                y += TwipsPerPixel + kShotGap;
                break;
            case PageBlock::Link:
                if (apply)
                    PlaceTw(item.widget, block.size, block.y, kBodyW, 375);
                // The flow moves below a link only when the link lies lower than the flow, so the
                // blocks after it do not overlap it.
                y = std::max(y, block.y + 375 + kGap);
                break;
            }
        }
        return y;
    };
    // Without a next page the content may reach 240 twips above the page bottom; with navigation,
    // 120 twips above the navigation row.
    const int limit = def.next.isEmpty() ? def.heightTw - 240 : def.navYTw - 120;
    double scale = 1.0;
    if (layout(1.0, false) > limit) {
        double low = 0.1, high = 1.0;
        // Twenty halvings narrow 0.1..1.0 to less than a millionth; low only ever takes scales
        // that fit, apart from its start at 0.1, which is never tested. Text does not depend on
        // scale, so a page with too much text can still run past the limit.
        for (int i = 0; i < 20; ++i) {
            const double mid = (low + high) / 2;
            (layout(mid, false) > limit ? high : low) = mid;
        }
        scale = low;
    }
    layout(scale, true);
    // The text spans the body, down to the navigation row.
    PlaceTw(text, kBodyX, 840, kBodyW, std::max(0, limit - 840));

    if (!def.next.isEmpty()) {
        QFont navFont(QStringLiteral("Arial"));
        navFont.setPointSizeF(9.75);
        navFont.setItalic(true);
        auto addNav = [&](const QString &caption, int x, const QString &target) {
            auto *nav = new CommandButton(this, caption);
            nav->setText(caption);
            nav->setFont(navFont);
            // Black whatever the desktop's colour scheme: the page is always white.
            QPalette np = nav->palette();
            np.setColor(QPalette::WindowText, Qt::black);
            nav->setPalette(np);
            nav->setToolTip(QStringLiteral("Next page"));
            nav->setCursor(HandCursor());
            // Previous stands at 6480 and Next or Done at 7680; at 1080 twips wide each, that
            // leaves 120 twips between them.
            PlaceTw(nav, x, def.navYTw, 1080, 285);
            connect(nav, &CommandButton::clicked, this, [this, target] { emit navigate(target); });
            return nav;
        };
        if (!def.previous.isEmpty()) {
            // Its tooltip says "Next page" as the others do; a screen reader says where it goes.
            addNav(QStringLiteral("Previous"), 6480, def.previous)
                ->setAccessibleDescription(QStringLiteral("Previous page"));
        }
        // done only changes the caption; the command still goes to def.next.
        addNav(def.done ? QStringLiteral("Done") : QStringLiteral("Next"), 7680, def.next);
    }
}

HelpText::HelpText(const QString &title, QWidget *parent) : QWidget(parent), title_(title)
{
    setObjectName(QStringLiteral("PageText"));
    // Tab reaches the text, mouse clicks pass through to the widgets above it, and lower() keeps
    // it beneath the widgets created before it.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    lower();
}

QVariant HelpText::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // Whatever the cursor offset, the caret is reported at the widget's top-left, one line of the
    // font tall and one pixel wide.
    if (query == Qt::ImCursorRectangle)
        return QRect(0, 0, 1, fontMetrics().height());
    return QWidget::inputMethodQuery(query);
}

void HelpText::append(const QString &paragraph)
{
    // Paragraphs are joined by a single '\n', with none before the first: "A" then "B" gives
    // "A\nB", and the accessible offsets count that newline.
    if (!text_.isEmpty())
        text_ += QLatin1Char('\n');
    text_ += paragraph;
}

const PageDef *FindPageDef(const QString &name)
{
    // The first definition with the name wins; an unknown name gives nullptr, and LoadPage then
    // loads nothing.
    for (const PageDef &def : PageDefs())
        if (def.name == name)
            return &def;
    return nullptr;
}

} // namespace help
