#pragma once
// The graph form `user`: a table of nine named values becomes a pie graph with
// a legend of names, values and percentages, and the pie can be sent onto the
// scheme window. It lives maximised in the main window's MDI area (or as a
// window of its own when there is none, as in tests). At most one exists.
//
// Places and sizes are twips; widgets follow at 15 twips a pixel.
#include "surface/piepicture.h"
#include "common/commands.h"

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

class QCheckBox;
class TwipCommand;
class TwipLabel;
class TwipLineEdit;

// The graph form's pie picture `user.pic`: a white, borderless picture whose
// drawing is kept in a pixel image (what is drawn stays until drawn over).
class GraphPicture : public PixelPicture {
    Q_OBJECT
    Q_PROPERTY(bool Visible READ visibleFlag WRITE setVisible)
public:
    GraphPicture(float left, float top, float width, float height, QWidget *parent);

    bool visibleFlag() const { return !isHidden(); }

signals:
    void hovered(int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};

// One row of the table, with the names its controls carry.
struct GraphRowNames {
    const char *nameBox, *dataBox, *legendName, *legendValue, *percentage, *colourBox, *stripe;
    std::uint32_t stripeColour;  // base colour of the stripe
    float frameHeight;           // legend frame height when this row is the last with a section
    const char *valueKey, *nameKey;  // settings "textboxes4"
};
// Rows 1..9 at [1]..[9].
extern const GraphRowNames GraphRows[10];

class GraphForm : public QWidget {
    Q_OBJECT
public:
    explicit GraphForm(QWidget *parent = nullptr);
    ~GraphForm() override;

    // Top strip and toolbar.
    TwipLabel *Label34 = nullptr;  // dark strip
    TwipCommand *Image6 = nullptr;   // "Enter Data"
    TwipCommand *Image2 = nullptr;   // "Create Graph"
    TwipCommand *Image4 = nullptr;   // "Clear Data"
    TwipCommand *Image9 = nullptr;   // "Send to Scheme"
    TwipCommand *Image7 = nullptr;   // "Close Graph"
    QCheckBox *Check2 = nullptr;   // "Heading"
    TwipLabel *Label33 = nullptr;  // date
    TwipLineEdit *TextH4 = nullptr;  // heading

    // Data-entry panel with the name and data boxes of rows 1..9.
    TwipLabel *Picture1 = nullptr;
    TwipLineEdit *NameBox[10] = {};
    TwipLineEdit *DataBox[10] = {};

    // Pie and its empty frame.
    GraphPicture *pic = nullptr;
    TwipLabel *Image3 = nullptr;

    // Legend.
    TwipLabel *Label51 = nullptr;  // frame
    TwipLabel *Label50 = nullptr;  // column heading
    TwipLabel *Label25 = nullptr;  // "%"
    TwipLabel *Label52 = nullptr;  // total line
    TwipLabel *Label53 = nullptr;  // remaining-percent line
    TwipLabel *LegendName[10] = {};
    TwipLabel *LegendValue[10] = {};
    TwipLabel *Percentage[10] = {};
    TwipLabel *ColourBox[10] = {};
    TwipLabel *Stripe[10] = {};

    // The toolbar images in order: Enter Data, Create Graph, Clear Data, Send to Scheme, Close Graph.
    QList<TwipCommand *> toolbarImages() const;

    // Commands.
    void createGraph();
    void sendToScheme();
    void enterData();
    void clearData();
    void closeGraph();
    void setHeadingShown(bool on);

    // Mouse moves: over the pie (pixels), over the top strip, over the bare form.
    void pieHover(int x, int y);
    void topStripHover();
    void bareHover();

    // What printing hides and shows again: the toolbar images, Heading, the
    // date and the top strip.
    void hidePrintTools();
    void showPrintTools();

    // The form's load and unload steps (settings, date, image places).
    void load();
    void unload();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    friend void UnloadGraphForm();
    void build();
    void layoutForWidth();
    bool m_unloading = false;
};

// The open graph form, or nullptr.
GraphForm *graphForm();
// The open graph form; when none is open, a fresh one is made and shown (its load runs).
GraphForm &LoadGraphForm();
// Closes the graph form (its unload runs); nothing when none is open.
void UnloadGraphForm();
// Shows the graph form (loading it when needed) and brings it to the front.
void ShowGraphForm();

// What the graph form announces to the main window; the reactions are
// connected in shell/wiring.cpp.
class GraphNotifier : public QObject {
    Q_OBJECT
signals:
    // The flag "a graph form exists" (the tray icon "Switch to Graph") changes.
    void graphExistsChanged(bool exists);
    // The mouse moved over the form's top strip: the main window's toolbar
    // labels lose their frames too.
    void toolbarFramesClearRequested();
    // "Enter Data" (Image6) was clicked: the Open Data dialog frmGROpen shows.
    void openDataRequested();
};
GraphNotifier &GraphNotices();

// The percentage text of a row: value / total x 100 with exactly two decimals
// in the user's locale, halves away from zero.
QString GraphPercentText(double value, double total);
// The whole-number section of a percentage text (read strictly in the user's
// locale, halves to even).
qint16 GraphSectionPercent(const QString &percentText, double fallback);
// "Options"/"save data" read as a whole number equal to 1, with its default.
bool SaveDataSetting(bool whenUnset);
class QDate;
// The date label's text: full day name, full month name, two-digit day and the
// year, in the user's language.
QString GraphDateText(const QDate &date);

class QPixmap;
// The pictures of the graph form's and Open Data's images, drawn by the program:
// "enter", "create", "clear", "send", "close", "open".
QPixmap GraphToolIcon(const QString &kind, int size, qreal ratio = 1.0);
