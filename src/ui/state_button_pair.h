#pragma once
// The only display of a switch's state in the settings windows: one button of the switch's group
// is bold, its partners are not.

#include <QAbstractButton>
#include <QList>
#include <QPointer>

#include <initializer_list>

namespace ui {

class StateButtonPair {
public:
    // Two to four buttons; at first none is bold (the state is unknown).
    StateButtonPair(std::initializer_list<QAbstractButton*> buttons);

    // Makes that button bold and every other of the group plain. A button not in the group
    // changes nothing.
    void mark(QAbstractButton* button);
    // No button is bold: the state is not known.
    void clear();
    // On/off switches: the first button is On, the second Off.
    void setOn(bool on);
    // The bold button, or null when none is.
    QAbstractButton* marked() const;

private:
    QList<QPointer<QAbstractButton>> m_buttons;
};

}  // namespace ui
