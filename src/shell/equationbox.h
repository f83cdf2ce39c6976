#pragma once
// The Equation Box on the task strip: a small calculator for typed expressions.
class QLineEdit;

// Every typed character enters the box in upper case; Enter replaces the text by
// what the evaluator gives for it as typed.
void InstallEquationBoxKeyStep(QLineEdit *box);

// The Enter step on its own.
void EquationBoxEnter(QLineEdit *box);
