/*
 * Shows a switch's state by making one button of a group bold. The fonts are the only record: mark
 * and clear write them and marked reads them back, so a font made bold elsewhere changes the
 * answer. Buttons are held weakly, and destroyed ones are skipped.
 */
#include "state_button_pair.h"

namespace ui {

StateButtonPair::StateButtonPair(std::initializer_list<QAbstractButton*> buttons) {
    for (QAbstractButton* button : buttons)
        m_buttons.append(button);
}

void StateButtonPair::mark(QAbstractButton* button) {
    if (!button || !m_buttons.contains(button))
        return;
    for (const QPointer<QAbstractButton>& partner : m_buttons) {
        if (!partner)
            continue;
        QFont font = partner->font();
        font.setBold(partner == button);
        partner->setFont(font);
    }
}

void StateButtonPair::clear() {
    for (const QPointer<QAbstractButton>& button : m_buttons) {
        if (!button)
            continue;
        QFont font = button->font();
        font.setBold(false);
        button->setFont(font);
    }
}

void StateButtonPair::setOn(bool on) {
    // A destroyed button keeps its place as null, so Off stays at index 1.
    if (m_buttons.size() >= 2)
        mark(m_buttons.at(on ? 0 : 1));
}

QAbstractButton* StateButtonPair::marked() const {
    for (const QPointer<QAbstractButton>& button : m_buttons) {
        if (button && button->font().bold())
            return button;
    }
    return nullptr;
}

}  // namespace ui
