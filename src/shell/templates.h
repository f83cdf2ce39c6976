#pragma once
// The six ready-made layouts of the start page (the start page opens them).
#include <QList>
#include <QString>

struct TemplateBox {
    char kind;   // 'T' input, 'A' answer, 'L' label
    int number;
    int left;
    int top;
};

struct SchemeTemplate {
    int image;             // number of the start page's image that opens it
    QString tooltip;
    QList<TemplateBox> boxes;
    int inputs = 0;
    int answers = 0;
    int labels = 0;
};

// In the order the start page shows them: Image3, Image4, Image6, Image7, Image1, Image5.
const QList<SchemeTemplate> &SchemeTemplateTable();
const SchemeTemplate *FindSchemeTemplate(int image);
