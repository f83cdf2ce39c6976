#pragma once
// Fields that take numbers or formulas.
class QLineEdit;

// ---------------------------------------------------------------- fields that take numbers

// Digits of any script that reach a field taking numbers or formulas, typed,
// pasted or written, become the digits 0-9 as they arrive, and the Arabic
// decimal separator becomes "." (TypedNumberText), through a validator that
// accepts every text.
void TakeLatinDigits(QLineEdit *field);
