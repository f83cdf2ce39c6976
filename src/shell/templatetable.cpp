/*
 * Builds the template table once, on first use, from helpers that append label-and-box pairs, and
 * looks templates up by image number. Each template's input, answer and label counts are counted
 * from its boxes rather than written out, so a changed layout keeps them in step. Lookups return
 * pointers into the static table, which stay valid for the program's run.
 */
#include "shell/templates.h"


namespace {

// A row of labels over a row of boxes at the same Lefts.
void overRow(QList<TemplateBox> &out, const QList<int> &lefts, int labelTop, int boxTop, int firstLabel,
             const QList<QPair<char, int>> &boxes)
{
    // Appends a label, then its box, for each left, numbering labels firstLabel, firstLabel+1 and
    // so on; boxes must have at least as many entries as lefts.
    for (int i = 0; i < lefts.size(); ++i) {
        out.append({'L', firstLabel + i, lefts[i], labelTop});
        out.append({boxes[i].first, boxes[i].second, lefts[i], boxTop});
    }
}

// A column of labels, each left of its box at the same Top.
void besideColumn(QList<TemplateBox> &out, int labelLeft, int boxLeft, const QList<int> &tops, int firstLabel,
                  const QList<QPair<char, int>> &boxes)
{
    // As overRow but down a column: the label and its box share a top, and boxes must be at least
    // as long as tops.
    for (int i = 0; i < tops.size(); ++i) {
        out.append({'L', firstLabel + i, labelLeft, tops[i]});
        out.append({boxes[i].first, boxes[i].second, boxLeft, tops[i]});
    }
}

// Any kind other than 'T' or 'A' counts as a label. Image7 gives 7 'T', 3 'A' and 10 'L' boxes.
SchemeTemplate finish(int image, const QString &tooltip, QList<TemplateBox> boxes)
{
    SchemeTemplate t;
    t.image = image;
    t.tooltip = tooltip;
    t.boxes = std::move(boxes);
    for (const TemplateBox &b : t.boxes) {
        if (b.kind == 'T') ++t.inputs;
        else if (b.kind == 'A') ++t.answers;
        else ++t.labels;
    }
    return t;
}

QList<SchemeTemplate> build()
{
    QList<SchemeTemplate> table;
    // Left positions shared by Image6 and Image5, whose rows are three columns wide.
    const QList<int> three = {1800, 3250, 4700};

    {   // Image3: labels over boxes, five columns
        QList<TemplateBox> b;
        const QList<int> five = {1800, 3300, 4700, 6100, 7540};
        overRow(b, five, 1900, 2500, 1, {{'T', 1}, {'T', 2}, {'T', 3}, {'T', 4}, {'A', 1}});
        overRow(b, five, 3700, 4300, 6, {{'T', 5}, {'T', 6}, {'T', 7}, {'T', 8}, {'A', 2}});
        table << finish(3, "8 Input - 2 Answer", b);
    }
    {   // Image4: labels left of boxes, two columns
        QList<TemplateBox> b;
        const QList<int> tops = {1900, 2500, 3700, 4300};
        besideColumn(b, 1850, 3250, tops, 1, {{'T', 1}, {'T', 2}, {'A', 1}, {'A', 2}});
        besideColumn(b, 6200, 7580, tops, 5, {{'T', 3}, {'T', 4}, {'A', 3}, {'A', 4}});
        table << finish(4, "4 Input - 4 Answer", b);
    }
    {   // Image6: labels over boxes, three columns, six answers
        QList<TemplateBox> b;
        overRow(b, three, 1400, 1900, 1, {{'T', 1}, {'T', 2}, {'T', 3}});
        overRow(b, three, 2600, 3100, 4, {{'T', 4}, {'T', 5}, {'T', 6}});
        overRow(b, three, 4350, 4900, 7, {{'A', 1}, {'A', 2}, {'A', 3}});
        overRow(b, three, 5600, 6100, 10, {{'A', 4}, {'A', 5}, {'A', 6}});
        table << finish(6, "6 Input - 6 Answer", b);
    }
    {   // Image7
        QList<TemplateBox> b;
        besideColumn(b, 1850, 3250, {1900, 2500, 3100, 3700}, 1, {{'T', 1}, {'T', 2}, {'T', 3}, {'T', 4}});
        besideColumn(b, 6200, 7580, {3100, 3700}, 5, {{'A', 1}, {'A', 2}});
        // A bottom row whose last box, the third answer, sits at 7580, the left of the right
        // column's boxes, rather than on the three-column grid.
        overRow(b, {1800, 3250, 4700, 7580}, 5600, 6100, 7, {{'T', 5}, {'T', 6}, {'T', 7}, {'A', 3}});
        table << finish(7, "7 Input - 3 Answer", b);
    }
    {   // Image1: labels left of boxes, two columns
        QList<TemplateBox> b;
        const QList<int> tops = {1900, 2500, 3100, 3700, 4300};
        besideColumn(b, 1850, 3250, tops, 1, {{'T', 1}, {'T', 2}, {'T', 3}, {'T', 4}, {'A', 1}});
        besideColumn(b, 6200, 7580, tops, 6, {{'T', 5}, {'T', 6}, {'T', 7}, {'T', 8}, {'A', 2}});
        table << finish(1, "8 Input - 2 Answer", b);
    }
    {   // Image5: labels over boxes, three columns
        QList<TemplateBox> b;
        overRow(b, three, 1400, 1900, 1, {{'T', 1}, {'T', 2}, {'T', 3}});
        overRow(b, three, 2600, 3100, 4, {{'T', 4}, {'T', 5}, {'T', 6}});
        overRow(b, three, 5000, 5500, 7, {{'A', 1}, {'A', 2}, {'A', 3}});
        table << finish(5, "6 Input - 3 Answer", b);
    }
    return table;
}

} // namespace

const QList<SchemeTemplate> &SchemeTemplateTable()
{
    // A function-local static: built on the first call, once even when threads call it together,
    // and never rebuilt.
    static const QList<SchemeTemplate> table = build();
    return table;
}

// A linear search over the six templates; a number not in the table, such as 0 or 2, gives null.
const SchemeTemplate *FindSchemeTemplate(int image)
{
    for (const SchemeTemplate &t : SchemeTemplateTable())
        if (t.image == image)
            return &t;
    return nullptr;
}

