#pragma once
// The answer selectors Option1..Option12 of the scheme window.
#include <QRadioButton>

// One selector: the window keeps the group exclusive itself, so that code can
// clear every selector ("Unselect Answers"). A click never clears a set selector.
// Setting Value true (user or code) runs the window's selection step.
class AnswerOption : public QRadioButton {
    Q_OBJECT
    Q_PROPERTY(bool Value READ isChecked WRITE setChecked)
    Q_PROPERTY(bool Visible READ visibleFlag WRITE setVisible)
    Q_PROPERTY(float Left READ left)
    Q_PROPERTY(float Top READ top)
    Q_PROPERTY(float Width READ width_)
    Q_PROPERTY(float Height READ height_)

public:
    AnswerOption(int number, QWidget *parent);
    int number() const { return m_number; }
    bool visibleFlag() const { return !isHidden(); }
    float left() const { return m_left; }
    float top() const { return m_top; }
    float width_() const { return m_width; }
    float height_() const { return 255; }

protected:
    void nextCheckState() override;

private:
    int m_number;
    float m_left, m_top, m_width;
};
