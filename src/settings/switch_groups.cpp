/*
 * Keeps switch buttons in groups and maps each button to its group, so marking, clearing and
 * asking for the bold button all start from any one member. add must come first: a button it never
 * saw finds a null group, and the call then does nothing or returns null.
 */
#include "switch_groups.h"

#include <QAbstractButton>

namespace settings {

namespace {

std::unique_ptr<ui::StateButtonPair> makeGroup(const QList<QAbstractButton*>& buttons) {
    // An initializer_list has its length fixed where it is written, so each count needs its own
    // braces.
    switch (buttons.size()) {
        case 2:
            return std::make_unique<ui::StateButtonPair>(
                std::initializer_list<QAbstractButton*>{buttons[0], buttons[1]});
        case 3:
            return std::make_unique<ui::StateButtonPair>(
                std::initializer_list<QAbstractButton*>{buttons[0], buttons[1], buttons[2]});
        default:
            return std::make_unique<ui::StateButtonPair>(std::initializer_list<QAbstractButton*>{
                buttons.value(0), buttons.value(1), buttons.value(2), buttons.value(3)});
    }
}

}  // namespace

void SwitchGroups::add(const QList<QAbstractButton*>& buttons) {
    m_groups.push_back(makeGroup(buttons));
    for (QAbstractButton* button : buttons)
        m_groupOf.insert(button, m_groups.back().get());
}

void SwitchGroups::mark(QAbstractButton* button) {
    if (ui::StateButtonPair* group = m_groupOf.value(button))
        group->mark(button);
}

void SwitchGroups::clearOf(QAbstractButton* button) {
    if (ui::StateButtonPair* group = m_groupOf.value(button))
        group->clear();
}

QAbstractButton* SwitchGroups::markedOf(const QAbstractButton* button) const {
    const ui::StateButtonPair* group = m_groupOf.value(button);
    return group ? group->marked() : nullptr;
}

}  // namespace settings
