#pragma once
// The state of every switch of a window, which is only which of its buttons is bold: the
// groups of buttons that belong together, found by any of their buttons.

#include "ui/state_button_pair.h"

#include <QHash>
#include <QList>

#include <memory>
#include <vector>

class QAbstractButton;

namespace settings {

class SwitchGroups {
public:
    // Two to four buttons of one switch; none is bold yet.
    void add(const QList<QAbstractButton*>& buttons);
    // Makes the button bold and its partners plain; a button of no group changes nothing.
    void mark(QAbstractButton* button);
    // No button of the group that holds button is bold (its state is not known).
    void clearOf(QAbstractButton* button);
    // The bold button of the group that holds button, or null.
    QAbstractButton* markedOf(const QAbstractButton* button) const;

private:
    std::vector<std::unique_ptr<ui::StateButtonPair>> m_groups;
    QHash<const QAbstractButton*, ui::StateButtonPair*> m_groupOf;
};

}  // namespace settings
