// The words and pictures of every page of the manual.
#include "helppage.h"

#include "common/vbcolor.h"

namespace help {

namespace {

// Builds a Text block. The text is read as UTF-8, so the curly and accented characters in these
// literals survive. The colour and size default to VbBlack and 9.75 points, the same values
// PageBlock starts with, and size and y stay 0.
PageBlock T(const char *text, quint32 color = VbBlack, double points = 9.75)
{
    PageBlock b;
    b.kind = PageBlock::Text;
    b.text = QString::fromUtf8(text);
    b.color = color;
    b.points = points;
    return b;
}

// Builds a Shot block. The picture name goes into text and the height limit into size, where 0
// means no limit. For example, S("assistant.png", 4800) keeps that screenshot at most 4800 twips
// high.
PageBlock S(const char *picture, int maxHeightTw = 0)
{
    PageBlock b;
    b.kind = PageBlock::Shot;
    b.text = QString::fromLatin1(picture);
    b.size = maxHeightTw;
    return b;
}

// A Rule carries nothing but its kind: text is empty and every number keeps its default.
PageBlock R()
{
    PageBlock b;
    b.kind = PageBlock::Rule;
    return b;
}

// A hint is built through T, so it gets the same text decoding and colour handling, always at the
// default 9.75 points. Only the kind is changed afterwards, which is what puts the light bulb
// beside it.
PageBlock H(const char *text, quint32 color = VbBlack)
{
    PageBlock b = T(text, color);
    b.kind = PageBlock::Hint;
    return b;
}

// Same pattern as H, with the prohibition sign. The colour defaults to DarkMaroon rather than
// black, so warnings stand out unless a caller passes another colour.
PageBlock W(const char *text, quint32 color = DarkMaroon)
{
    PageBlock b = T(text, color);
    b.kind = PageBlock::Warning;
    return b;
}

// The x position is stored in size and the top in y, as PageBlock defines for Link. For example,
// L("tips.htm", 720, 1680) puts the label at x 720 with its top at 1680 twips. The path in text
// doubles as the label's caption.
PageBlock L(const char *path, int x, int y)
{
    PageBlock b;
    b.kind = PageBlock::Link;
    b.text = QString::fromLatin1(path);
    b.size = x;
    b.y = y;
    return b;
}

// Takes no arguments: every Table block is identical, naming the fixed picture "valid-entries"
// with size 4500.
PageBlock Table()
{
    PageBlock b;
    b.kind = PageBlock::Table;
    b.text = QStringLiteral("valid-entries");
    b.size = 4500;
    return b;
}

// Only name, title, height and blocks are set. Width and title x keep the PageDef defaults of 9465
// and 480 twips unless changed on pages.last() right after appending. Previous, next and navYTw
// stay empty or zero, so a page only gets lesson navigation by passing through Lesson. The block
// list is moved in rather than copied.
PageDef P(const char *name, const char *title, int heightTw, QVector<PageBlock> blocks)
{
    PageDef s;
    s.name = QString::fromLatin1(name);
    s.title = QString::fromLatin1(title);
    s.heightTw = heightTw;
    s.blocks = std::move(blocks);
    return s;
}

// Takes the page by value and returns it with navigation added, so it wraps a P(...) call
// directly. An empty previous is what the first lesson passes, leaving it with no "Previous"
// target. done switches the label to "Done", while next still names the page it leads to.
PageDef Lesson(PageDef s, const char *previous, const char *next, int navY, bool done = false)
{
    s.previous = QString::fromLatin1(previous);
    s.next = QString::fromLatin1(next);
    s.navYTw = navY;
    s.done = done;
    return s;
}

// The order of appends here is the order PageDefs returns, with the welcome page first. Page names
// are the strings that previous and next refer to.
QVector<PageDef> BuildPages()
{
    QVector<PageDef> pages;

    // The block text is stored exactly as written, %HOST% included: nothing in this function
    // replaces it. This first paragraph is coloured DarkNavy, and the rest use the default black.
    pages << P("first", "Welcome to Tallory", 10920, {
        T("Visit %HOST% for more help, tips and ideas.", DarkNavy),
        T("Tallory lets you build your own calculation schemes, or start from one of the "
          "templates that come with it, for the sums you meet at work, at home or at school."),
        T("You place input boxes, answer boxes, labels and even a graph wherever you like on "
          "the scheme by drag and drop. Drop your inputs on an operator and the result appears "
          "at once in the answer box you have chosen."),
        R(),
        S("main.png"),
        R(),
        T("Tallory traps errors for you: a formula it cannot work out is reported instead of "
          "giving a wrong number. The interface is kept simple, and tips and warnings along "
          "the way help you get each step right."),
    });

    // heightTw is the full height of the sheet in twips, set per page to fit its blocks. This one
    // is 11520.
    pages << P("frmScheme", "Scheme Features Overview", 11520, {
        T("To start, click New Scheme in the main window for an empty scheme, open a scheme you "
          "saved earlier, or pick one of the templates that come with Tallory."),
        T("A scheme works much like a spreadsheet, except that there are no rows and columns: "
          "you place its components wherever you want them on the sheet."),
        S("scheme.png"),
        T("The toolbar of the scheme window adds the components (input boxes, answer boxes and "
          "labels), switches the grid lines and the heading on and off, and holds the answer "
          "options. The answer option you set chooses which answer box shows the results."),
        T("There are three ways to calculate: drop boxes on the calculation operators, select "
          "a group of boxes and choose an operation, or give an answer box an equation."),
        T("Right-click for the popup menus. They set the decimal format, offer the operations, "
          "select or unselect answers and clear the input or answer fields."),
    });

    // graph.png appears here and again on frmCreate. Each Shot block names its picture
    // independently.
    pages << P("frmGraphs", "Graphs Features Overview", 9255, {
        T("Tallory has a graphing utility of its own. Click the Graph icon to open it, enter "
          "your data and create a pie chart from it. The finished graph can be sent to a "
          "scheme, and resting the pointer on a colour of the chart shows the data behind it."),
        S("graph.png"),
        T("Would you like your last graph data to be there again next time? Switch on the "
          "option that keeps the graph data in the Options dialog."),
    });

    // The page ends with W, so its last paragraph carries the prohibition sign in DarkMaroon.
    pages << P("frmOpenSave", "Opening and Saving a file", 9090, {
        T("Saving: click the Save icon. A dialog opens with a field for the name and the list "
          "of schemes already saved. Type a name without an extension, or click a name in the "
          "list to save over that scheme."),
        T("Opening: click the Open icon. The start page, the Scheme Wizard, shows the list of "
          "saved schemes; click the one you want and then Open."),
        T("The samples open just like your own schemes. Whatever you save, the samples "
          "themselves always stay unchanged."),
        S("startpage.png"),
        T("To delete a scheme for good, highlight it in the list and click the Delete icon."),
        W("All schemes live in the Tallory folder under your local application-data folder. "
          "Leave them there: Tallory only finds the schemes kept in that folder."),
    });

    // The backslash-escaped quotes become plain quote marks in the page text.
    pages << P("frmOpt", "Tallory Options", 7005, {
        T("Click the Options icon to open the options dialog. Sine, cosine and tangent work in "
          "radians, gradians or degrees, whichever you choose. \"Auto Save Graph Data\" keeps "
          "the data of your last graph for next time."),
        S("options.png"),
        T("Your options are saved when you close the dialog with its Close icon."),
    });

    // The hint passes VbDarkGreen, overriding H's default black.
    pages << P("frmPrint", "Printing with Tallory", 7935, {
        T("Click the Print icon to print the graph or the scheme. A printer dialog opens "
          "first, where you choose the printer and the number of copies."),
        H("Tip: the background is printed as well, so a scheme on a plain background saves "
          "ink.", VbDarkGreen),
        S("print.png"),
    });

    // Two paragraphs come before the screenshot here, whereas most pages put a picture after their
    // opening text.
    pages << P("frmTray", "Using Tray Icons", 9900, {
        T("The tray icons at the lower left of the main window switch between the open scheme "
          "and the open graph, so you can move from one task to the other with one click."),
        T("An icon becomes active once a scheme or a graph is open. The icons only switch: "
          "they cannot open a scheme or a graph themselves."),
        S("tray.png"),
    });

    // Its last block is the only one in the list given a font size other than 9.75, namely 9
    // points in DarkNavy. The \n keeps both examples in a single paragraph.
    pages << P("frmEbox", "Equation Box", 9900, {
        T("The Equation Box at the lower right of the main window is a quick calculator. Type "
          "an expression, press Enter, and the answer appears in the box. Do not type an "
          "\"=\" sign."),
        S("ebox.png"),
        T("Multiplication and division are mostly worked out before addition and subtraction, "
          "but brackets make sure of it. Use them, above all with square roots and exponents."),
        T("Two examples with the square root R, written after its value:"),
        T("2 * (100R)   gives 20, two times the root of 100.\n"
          "10 * 10R   gives 10, the root of 10 times 10: R takes the root of all that "
          "stands before it inside its brackets.", DarkNavy, 9),
    });

    // The two "Rest the pointer" lines repeat on several pages because each page is a
    // self-contained sheet.
    pages << P("frmDragIn", "Adding an Input Box", 10095, {
        T("Input boxes hold the numbers to be calculated. A scheme can have up to 60 of them."),
        T("Left-click the scheme window where the box should go: the crosshairs move there. "
          "Then click the Input icon, and a new input box appears at the crosshairs. You can "
          "drag a box to a new place at any time."),
        S("inputbox.png"),
        T("Rest the pointer on a box to see its name."),
        H("If a box does not take the focus when you click it, right-click it once."),
    });

    // Six paragraphs and one screenshot; the height of 11430 twips is sized for them.
    pages << P("frmDragAns", "Adding an Answer Box", 11430, {
        T("Answer boxes show the results. Each can hold a formula of its own (see \"Enter "
          "Formulas\"). A scheme can have up to 12 answer boxes."),
        T("Left-click the scheme to place the crosshairs, then click the Answer icon: the new "
          "answer box appears at the crosshairs. Drag it to move it."),
        S("answerbox.png"),
        T("Rest the pointer on a box to see its name."),
        T("Adding an answer box enables its answer option in the toolbar. The answer box whose "
          "option is chosen shows the results of your calculations."),
        T("Right-click an answer box to show its value with 2 or 4 decimal places."),
    });

    // The hint here uses H's default black colour, unlike the green one on frmPrint.
    pages << P("frmLabels", "Adding Labels", 10950, {
        T("Label boxes name your boxes or carry notes, and they take any text you like."),
        T("Left-click the scheme to place the crosshairs, then click the Label icon: the label "
          "appears at the crosshairs. Drag it to move it."),
        S("labels.png"),
        T("Rest the pointer on a label to see its name."),
        H("If a label does not take the focus when you click it, right-click it once."),
        T("Labels can be given borders: click Label Borders on the Scheme Assistant at the left "
          "to frame all your labels at once, and click it again to take the borders off."),
    });

    // This page has two screenshots with a paragraph between them, laid out in list order.
    pages << P("frmGroup", "Adding a Grouping Box", 10095, {
        T("A grouping box is a visual aid: a frame drawn around a group of input boxes that "
          "belong together. A scheme can have up to 7 grouping boxes."),
        T("Select an area with the mouse, then choose the grouping item from the popup menu "
          "that appears."),
        S("group.png"),
        T("\"Undo Box\" in the right-click menu of the scheme window removes the grouping box "
          "added last; each further \"Undo Box\" removes the one before it."),
        S("undo.png"),
    });

    // The example paragraph is DarkNavy, matching the colour used for worked examples on frmEbox
    // and frmFormula.
    pages << P("frmOperates", "Performing Operations", 11175, {
        T("The arithmetic operators on the right of the scheme window take input and answer "
          "boxes dropped on them, at any time and as often as you like. The result goes to the "
          "answer box you have chosen."),
        T("Drop the first two boxes on the same operator: a calculation needs a number to start "
          "from."),
        T("Example: drop Input 1 and then Input 2 on the Add operator, then drop Input 3 on "
          "the Subtract operator. The answer box shows Input 1 + Input 2 - Input 3.", DarkNavy),
        S("operators.png"),
        T("To discard an input or answer box, drop it into the trash container. A graph is "
          "discarded by double-clicking it."),
    });

    // Three blocks only; the page height is 9900 twips.
    pages << P("frmSelect", "Selecting Components", 9900, {
        T("To select several input and answer boxes, hold the left mouse button at the upper "
          "left of the first box and drag to the lower right of the last one. When you let go, "
          "a popup menu offers the calculations for the selection."),
        S("select.png"),
        T("Answer boxes may be part of the selection, except for the operations Add, "
          "Subtract, Multiply and Divide to/from Previous: these work on the answer box whose "
          "option is set."),
    });

    // This page opens with its screenshot, before any text.
    pages << P("frmPop", "Popup Menus ", 9525, {
        S("popups.png"),
        T("Label popup: right-click a label to change how it looks."),
        T("Answer box popup: right-click an answer box for fewer decimal places; its Formula "
          "Data item opens the formula dialog."),
        T("Scheme window popup: right-click the bare scheme window to clear fields or unselect "
          "the answers."),
        T("Selection popup: select several components with the mouse and choose the "
          "calculation to perform on them."),
    });

    // At 17520 twips this is the tallest page, holding three screenshots among its paragraphs.
    pages << P("frmFormula", "Entering Formulas", 17520, {
        T("An answer box can be told what to compute, just like a spreadsheet cell, and the "
          "scheme keeps the formula when you save it."),
        T("Right-click an answer box and choose Formula Data to open the Formula Data dialog."),
        S("answerpopup.png"),
        S("formuladata.png"),
        T("In a formula, input box n is written I followed by its number (I1, I2 ...) and "
          "answer box n is A followed by its number (A1, A2 ...). Use brackets, the operators "
          "of the Equation Box and plain numbers."),
        T("Example: (I1 + I2 + I3) / 3 gives the average of the first three inputs.", DarkNavy),
        T("Press Enter to assign the formula to the chosen answer box and show its answer. "
          "Clear removes the formula, Reveal shows it."),
        T("Rest the pointer on an answer box to see its formula, or its plain name when it has "
          "none."),
        T("After entering new data, choose Re-calculate from the popup menu."),
        S("formulaexample.png"),
    });
    // pages.last() is the page just appended, frmFormula. P has no width parameter, so its width
    // is narrowed here from 9465 to 9420 twips. This line must stay directly after that append, or
    // it would change a different page.
    pages.last().widthTw = 9420;

    // assistant.png is the only screenshot in the list given a height limit, 4800 twips.
    pages << P("frmAnalyze", "Analyze Formulas", 10485, {
        T("The analysis tool shows an equation in simplified form, which helps you find the "
          "mistake in a formula that does not give the answer you expect. Open it with the "
          "Analyze icon on the Scheme Assistant."),
        S("assistant.png", 4800),
        S("analyze.png"),
        T("Its dialog shows the equation with every bracketed part already calculated, and "
          "suggests brackets where they are needed."),
    });

    // The warning falls between the screenshot and the closing paragraph, so its icon sits
    // mid-page.
    pages << P("frmDataE", "Enter Graph Data", 7530, {
        T("Enter your data, then click the Create icon on the toolbar to draw the graph."),
        S("graphdata.png"),
        W("Open loads the data of a saved scheme. Only a scheme that was saved with a graph "
          "offers data."),
        T("With the graph-data option switched on, your data is there again the next time the "
          "data dialog opens."),
    });

    // Reuses graph.png from frmGraphs.
    pages << P("frmCreate", "Create Your Graph", 7890, {
        T("The graph form shows a pie graph and a table of your data with the percentages. The "
          "Create icon draws both. Each colour stands for one of the values you entered."),
        S("graph.png"),
        T("Rest the pointer on a colour to see its field name; its row in the table is "
          "highlighted."),
    });

    // Three blocks; height 9900 twips, the same as frmTray and frmSelect.
    pages << P("frmSend", "Send Graph to Scheme", 9900, {
        T("A graph can be sent to a scheme as a visual aid. Click the Send icon: the graph goes "
          "to the scheme, even when no scheme is open, and its data is not imported."),
        S("send.png"),
        T("In the scheme window you can move the graph, rest the pointer on its colours to see "
          "their data, and discard it when you no longer need it."),
    });

    // Three screenshots in a row follow the text, stacked top to bottom.
    pages << P("shareme", "Sharing Schemes", 11190, {
        T("Schemes can be saved to, and opened from, a network location or a folder of your "
          "own, so that others can use them too."),
        T("Rest the pointer on Shared in the main window to reveal its Open and Save. The file "
          "dialog then takes the folder and the file; to save, type a name into its file "
          "field."),
        S("shared.png"),
        S("shareopen.png"),
        S("sharesave.png"),
        T("For a computer off the network, copy the scheme files onto a removable drive."),
    });
    // Moves this page's title from the default x of 480 to 600 twips, applied to shareme just
    // after it is appended.
    pages.last().titleXTw = 600;

    // The link label sits at a fixed position, x 480 with its top at 2160 twips. That position is
    // given directly rather than taken from the flow of blocks. Its caption is the page path
    // "Schemes.htm".
    pages << P("frmLesson1", "Online Schemes", 8865, {
        T("Samples of schemes are waiting on our web site, each with its building instructions "
          "and formulas. Click the link below to see them."),
        L("Schemes.htm", 480, 2160),
        S("online.png"),
    });

    // The shortest page, at 6780 twips: one paragraph and a link at x 720, top 1680.
    pages << P("frmLsn2P1", "Online Tips", 6780, {
        T("Get the most out of Tallory with the tips on our web site. Click the link below."),
        L("tips.htm", 720, 1680),
    });

    // Table() draws the list of valid entries as one picture. The warning after it keeps the
    // quoted "=" as plain text.
    pages << P("frmValid", "Valid Entries", 10545, {
        T("Rest the pointer on an input or answer box to see its name."),
        T("These are the entries a formula accepts:"),
        Table(),
        W("A formula never contains an \"=\" sign, although the tooltip of an answer box shows "
          "one. Wrong: A1 = I1 + I2. Right: I1 + I2."),
    });

    // The first of five chained lessons. Its previous is empty, its next is frmClick2, and its
    // navigation labels sit at 9960 twips, inside the 10440-twip page.
    pages << Lesson(P("frmClickAdd", "Click and Build Equations", 10440, {
        T("Instead of typing a formula, let the Build Equations mode build it while you click: "
          "each box you click adds itself to the equation, and each operator adds its function."),
        T("First choose the answer with its answer option in the toolbar, then tick the Build "
          "Equation check box."),
        S("lesson1.png"),
        T("The chosen answer box is emptied, ready for the new equation. You may choose other "
          "answer boxes while in this mode."),
        T("Further operators appear: brackets mark what is calculated first, and the equals "
          "button calculates the result."),
    }), "", "frmClick2", 9960);

    // previous and next name the neighbouring lessons by their name strings, so renaming a lesson
    // means updating the pages on either side.
    pages << Lesson(P("frmClick2", "Click and Build Equations, continued", 8730, {
        T("Right-click an input or answer box to add its name (I1, I2, A1 and so on) to the "
          "selected answer box."),
        S("lesson2.png"),
        H("In this example Input 2, the width, was right-clicked: the chosen answer box now "
          "shows I2."),
    }), "frmClickAdd", "frmClick3", 8160);

    // Its navigation labels sit at 7200 twips, within the 7935-twip height.
    pages << Lesson(P("frmClick3", "Click and Build Equations, continued", 7935, {
        T("Click an operator to add its function to the equation. Boxes take a right click, "
          "operators a plain click."),
        S("lesson3.png"),
        T("In this example division is added."),
    }), "frmClick2", "frmClick4", 7200);

    // Links back to frmClick3 and forward to frmClick5, with navigation at 8640 twips.
    pages << Lesson(P("frmClick4", "Click and Build Equations, continued", 9255, {
        T("Add more input boxes, operators and other answer boxes the same way. Put brackets "
          "around what must be calculated first: this example divides I2 by the sum of I1 "
          "and I3."),
        S("lesson4.png"),
        H("The two bracket buttons are separate: the left one was clicked before I1, the right "
          "one after I3."),
    }), "frmClick3", "frmClick5", 8640);

    // The last lesson passes done = true, so it shows "Done", and next is "first", which leads
    // back to the welcome page.
    pages << Lesson(P("frmClick5", "Click and Build Equations, continued", 8850, {
        T("Click the equals operator to end the equation: the selected answer box shows the "
          "result. Untick Build Equations to return to the normal mode."),
        S("lesson5.png"),
        T("Tallory remembers the equation, so new input data only needs Re-calculate."),
    }), "frmClick4", "first", 8160, true);

    // Returned by value. It is built once and kept by the static in PageDefs.
    return pages;
}

} // namespace

// Returns a reference to one shared, immutable list. It is valid for the whole run, so callers may
// keep pointers into it.
const QVector<PageDef> &PageDefs()
{
    // A function-local static is built on the first call only, and C++ makes that first
    // initialisation happen once even across threads.
    static const QVector<PageDef> pages = BuildPages();
    return pages;
}

} // namespace help
