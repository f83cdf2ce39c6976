#pragma once
// Which boxes a formula uses, and their colouring while an answer is hovered.
#include <QString>
#include <array>

class QWidget;

// The boxes a formula names: inputs[1..60], answers[1..12] (element 0 unused).
// A plain, case-sensitive search of the formula followed by one blank; the
// tokens I1..I6 and A1, which begin longer tokens, count only when followed by
// a blank, ")", "R" or "^".
struct FormulaUse {
    std::array<bool, 61> inputs{};
    std::array<bool, 13> answers{};
};
FormulaUse BoxesUsedBy(const QString &formula);

// Gives HighlightColor to every box of scheme (the scheme window or a widget in
// it) that its HoverFormula names: input boxes 1..60, then answer boxes 1..12.
// The other boxes keep their colour.
void InputColor(QWidget *scheme);
