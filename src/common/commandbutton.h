#pragma once
// The commands of both programs: flat push buttons that look as the captions
// and pictures they show always looked. Qt gives them Tab focus, Space, the
// push-button role and the press; Return and Enter on a focused command run it
// too. The focus shows as the style's focus rectangle.
#include <QColor>
#include <QPixmap>
#include <QPushButton>
#include <QString>

class QPainter;
class QTextDocument;

class CommandButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ text WRITE setText)
    Q_PROPERTY(int BorderStyle READ borderStyle WRITE setBorderStyle)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(bool Visible READ isVisible WRITE setVisible)

public:
    explicit CommandButton(QWidget *parent = nullptr, const QString &objectName = QString());

    // The caption, drawn as a label that takes the focus draws its plain text
    // ('&' is no mnemonic).
    QString text() const { return m_caption; }
    void setText(const QString &caption);
    QPixmap pixmap() const { return m_pixmap; }
    void setPixmap(const QPixmap &pixmap);
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on);

    // BorderStyle 1: a one-pixel frame. Of the text colour, inside which the
    // caption keeps one pixel off (a framed caption), unless a frame colour is
    // given: then of that colour, drawn over the caption's edge (a picture box).
    int borderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);
    void setFrameColour(const QColor &colour);
    void setHand(bool hand);
    // With a hover frame the pointer moving over it switches BorderStyle 1 on,
    // which stays until someone else takes it off.
    void setHoverFrame(bool on) { m_hoverFrame = on; }
    // Opens a web address: a link to assistive tools.
    void setLink(bool on) { m_link = on; }
    bool isLink() const { return m_link; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // True while the clicked() of a mouse click runs (not of a key or an
    // assistive tool's press).
    static bool ClickedByMouse();

signals:
    void hovered();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
    // A checkable command shows the mark its own command sets (setChecked).
    void nextCheckState() override {}
    // What lies behind the caption; nothing by default.
    virtual void paintBack(QPainter &) {}

private:
    QTextDocument *captionDocument() const;

    QString m_caption;
    mutable QTextDocument *m_document = nullptr;
    QPixmap m_pixmap;
    QColor m_frameColour;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    int m_borderStyle = 0;
    bool m_wordWrap = false;
    bool m_hoverFrame = false;
    bool m_link = false;
};

// Presents every CommandButton to assistive tools, and the windows that are
// plain widgets: see the source. Safe to call more than once.
void InstallCommandRoles();
