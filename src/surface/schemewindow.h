#pragma once
// The scheme window frmCustom: the open scheme is the state of this window's
// boxes and hidden controls (and of the formula store). At most one exists, from
// OpenSchemeWindow to CloseSchemeWindow.
//
// Positions and sizes are twips; widgets are laid out at 15 twips a pixel.
// Arrays are indexed by the control's own number; element 0 is unused where the
// numbering starts at 1.
#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

#include "common/settings.h"
#include "surface/boxbase.h"
#include "surface/twipwidgets.h"
#include "common/commands.h"

class InputBox;
class AnswerBox;
class LabelBox;
class PiePicture;
class ShapeBox;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;

class SchemeWindow : public QWidget {
    Q_OBJECT

public:
    explicit SchemeWindow(QWidget *parent = nullptr);
    ~SchemeWindow() override;

    // Boxes (objectNames "T1".."T60", "A1".."A12", "L1".."L20"). Built by the
    // window as `new InputBox(n, this)`, `new AnswerBox(n, this)`, `new LabelBox(n, this)`.
    InputBox *T[61] = {};
    AnswerBox *A[13] = {};
    LabelBox *L[21] = {};
    // Answer selectors "Option1".."Option12": one exclusive group (kept by the window).
    QRadioButton *Option[13] = {};

    // Hidden counters: next input box, next answer box, next label box (Text3[0])
    // and next grouping rectangle (Text3[1]); Rep is the average's count.
    QLineEdit *Text1 = nullptr, *Text2 = nullptr;
    QLineEdit *Text3[2] = {};
    QLineEdit *Rep = nullptr;

    // Heading (objectName "Text4"; a TwipLineEdit with Left/Top/Width/Height).
    QLineEdit *Text4 = nullptr;
    QCheckBox *Check1 = nullptr;  // "Grid Lines"
    QCheckBox *Check2 = nullptr;  // "Heading"
    QCheckBox *Check3 = nullptr;  // "Build Equation"

    // The 27 grid lines "Line1(0)".."Line1(26)" (TwipLine).
    QList<QWidget *> Line1;
    TwipLabel *cross = nullptr;

    // Toolbar strip and its images: Image1 "Add Input Box", Image2 "Add Labels",
    // Image3 "Add Answer Box", Image4 "Save Scheme", Image5 close, Image6 "Re-calculate formulas".
    TwipLabel *tools = nullptr;
    TwipCommand *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr,
                *Image5 = nullptr, *Image6 = nullptr;

    // Operator pictures: 1 Multiply, 2 Divide, 3 Subtraction, 4 Addition, 5 Square Root,
    // 6 Exponent, 7 Discard, 8 Equals, 9 "(", 10 ")", 11 print header; Picture[n] is
    // the same as PictureN for the commands 1..10. Picture1..7 accept dropped
    // boxes (signal boxDropped).
    TwipCommand *Picture1 = nullptr, *Picture2 = nullptr, *Picture3 = nullptr, *Picture4 = nullptr,
                *Picture5 = nullptr, *Picture6 = nullptr, *Picture7 = nullptr, *Picture8 = nullptr,
                *Picture9 = nullptr, *Picture10 = nullptr;
    TwipLabel *Picture11 = nullptr;
    TwipCommand *Picture[11] = {};
    // The trig pad "Picture12(0)".."Picture12(8)".
    TwipCommand *Picture12[9] = {};
    // Print header captions "Label26(0)".."Label26(12)" inside Picture11.
    TwipLabel *Label26[13] = {};
    // Grey column behind the operator pictures.
    TwipLabel *Label2 = nullptr;

    // The pie picture (nullptr only when the pie class is not built in).
    PiePicture *pic = nullptr;
    // The pie section name inside the picture.
    QLabel *Label13 = nullptr;
    // Legend: Label[4]..Label[12] values, Label[14]..Label[22] names of sections 1..9.
    QLabel *Label[23] = {};

    // Grouping rectangles "Shape1(0)".."Shape1(6)".
    ShapeBox *Shape1[7] = {};

    // Popup menus. mnuDigits[n] is mnuA<n>Digits.
    QMenu *mnuPopup = nullptr, *mnuOperate = nullptr, *mnuLabels = nullptr;
    QMenu *mnuDigits[13] = {};
    QMenu *mnuCoszz = nullptr, *mnuSinzz = nullptr, *mnuTanzz = nullptr, *mnuJust = nullptr;
    // mnuPopup items.
    QAction *mnuCI = nullptr, *mnuCA = nullptr, *mnuUnAns = nullptr, *mnuRemove = nullptr;
    // mnuOperate items (their commands are wired by the selection operations).
    QAction *mnuAdd = nullptr, *mnuMultiply = nullptr, *mnuAverage = nullptr, *mnuSquare = nullptr,
            *mnuSquared = nullptr, *mnuCos = nullptr, *mnuICos = nullptr, *mnuSin = nullptr,
            *mnuISin = nullptr, *mnuTan = nullptr, *mnuITan = nullptr, *mnuAddPrev = nullptr,
            *mnuSubPrev = nullptr, *mnuMultPrev = nullptr, *mnuDivPrev = nullptr, *mnuGroup = nullptr;
    // mnuLabels items (wired by the label boxes).
    QAction *mnuLeft = nullptr, *mnuCenter = nullptr, *mnuRight = nullptr, *mnuBorder = nullptr,
            *mnuBold = nullptr, *mnuGraphical = nullptr;
    // Answer popup items for answer n: "2 Decimal Places", "4 Decimal Places",
    // "Re-Calculate", "Formula Data" (wired by the answer boxes).
    QAction *mnuD2[13] = {}, *mnuD4[13] = {}, *mnuRe[13] = {}, *mnuLock[13] = {};

    // Window-level values.
    float SelStartX = 0, SelStartY = 0, SelEndX = 0, SelEndY = 0;
    bool MouseHeld = false;
    // The angle unit of the selection operations, read once when the window
    // opens: the flags TrigDegrees, TrigGradians, TrigRadians as one value.
    AngleUnit TrigUnit = AngleUnit::Degrees;
    QString HoverFormula;
    qint16 KeyCount = 0;
    qint16 LabelMenuIndex = 0;
    qint16 TrigPending = 0;

    // Width and height of the window in twips (what the resize step works with).
    float widthTwips() const;
    float heightTwips() const;

    // --- active answer ---
    // The number of the set selector, 0 when none is set.
    int ActiveAnswerNumber() const;
    // The active answer's box, nullptr when no selector is set.
    AnswerBox *ActiveAnswerBox() const;
    // Selecting answer k: what a click on Option<k> does (also run when code sets it).
    void selectAnswer(int k);
    // "Unselect Answers".
    void unselectAnswers();

    // --- surface mouse (twips, as the window's own mouse events give them) ---
    bool IsInSelection(const QWidget *box) const;
    void pressStep(Qt::MouseButton button, float x, float y, const QPoint &globalPos = QPoint());
    void moveStep(Qt::MouseButtons buttons, float x, float y);
    void releaseStep(Qt::MouseButton button, float x, float y, const QPoint &globalPos = QPoint());
    void clickStep();
    // "Clear All Inputs", "Clear All Answers".
    void clearAllInputs();
    void clearAllAnswers();
    // Whether the band outline is drawn now.
    bool bandShown() const { return m_bandShown; }
    // Moving over the toolbar strip: frames off the six images and the main toolbar's labels.
    void toolsHover();

    // --- placing ---
    // The add commands of Image1 ("Add Input Box"), Image2 ("Add Labels"), Image3 ("Add Answer Box").
    void addInputBox();
    void addLabelBox();
    void addAnswerBox();
    // A dragged input or answer box released over the bare surface at (x, y) twips.
    void dropBox(QWidget *box, float x, float y);

    // --- layout and switches ---
    // The resize step (also run by the window's own resize).
    void layoutForSize();
    void setGridShown(bool on);
    void setHeadingShown(bool on);
    // "Re-calculate formulas".
    void recalculate();
    // The close image: CloseSchemeWindow, tray icon off, Save dialog closed.
    void closeImageClick();
    // The Menu key or Shift+F10 on the scheme itself or on a box without a popup
    // of its own (`at`): the Operate menu while a band is drawn over it, else the
    // surface's popup, shown at the box (on the bare scheme: at the band, else
    // at the cross).
    void keyPopup(QWidget *at);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend void OpenSchemeWindow();
    friend void CloseSchemeWindow();
    void buildControls();
    void buildMenus();
    void buildBoxes();
    void wireControls();
    bool onBareSurface(const QPoint &pixelPos) const;
    QWidget *boxFromDrop(const QDropEvent *event) const;
    void addBox(int family);
    // The back colour of every input box and of every answer box (repaints only what changes).
    void recolourBoxes(uint inputBack, uint answerBack);

    // The band outline as drawn, in pixels; it stays where it was drawn once its button is up.
    void drawBand();
    void eraseBand();
    bool m_bandShown = false;
    QRect m_bandRect;
    bool m_operateOpen = false;         // the selection popup is open over the band
    bool m_surfacePress = false;        // a press on the bare surface is in progress
    Qt::MouseButton m_pressButton = Qt::NoButton;
    bool m_pressAsked = false;          // the last right press opened the surface's popup itself
    bool m_closing = false;
};

// The open scheme window, or nullptr.
SchemeWindow *frmCustom();
// Opens a fresh scheme window (none may be open).
void OpenSchemeWindow();
// Closes the open scheme window; does nothing when none is open.
void CloseSchemeWindow();
// The open scheme window, opening a fresh one when none is open.
SchemeWindow &EnsureSchemeWindow();

// Makes Mind and Solve read the Equation Box (Shared().Text1) and the open
// window's boxes; done by CreateSharedControls and OpenSchemeWindow.
void InstallFormulaTargets();

// Where a dropped box's top-left corner lands on the drop grid.
float SnapDropTop(float top);
float SnapDropLeft(float left);
