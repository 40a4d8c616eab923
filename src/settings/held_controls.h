#pragma once
// What a settings window made of its table, held from the moment each control is made: a row's
// controls by the row, so a handler reaches them through the row it was given, and every control
// by the name its table gives it, for the rows that name another row's control (the read-back,
// the batches' bars, the poller's buttons), which the window reads once when it is built.

#include "settings/model/window_table.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <unordered_map>

class QLabel;

namespace settings {

// The controls one table row made besides its buttons.
struct RowControls {
    QLabel* label = nullptr;
    // Value, Input: the box; Slider: the slider; SubTabs: the tab control; Bar: the bar.
    QWidget* input = nullptr;
    // Slider: the label that shows its position.
    QLabel* reading = nullptr;
};

class HeldControls {
public:
    // A control just made, held under its name (each control of a window has a name of its
    // own); a control without one is not held.
    template <typename Control>
    Control* add(Control* control) {
        if (!control->objectName().isEmpty())
            m_named.insert(control->objectName(), control);
        return control;
    }
    // The controls of row, filled as they are made.
    RowControls& of(const FormRow& row) { return m_rows[&row]; }
    // Those of a row this window made; none for a row of another table.
    const RowControls& of(const FormRow& row) const;

    // The control made under name that is a Control, or null.
    template <typename Control = QWidget>
    Control* named(const QString& name) const {
        return qobject_cast<Control*>(m_named.value(name));
    }

private:
    std::unordered_map<const FormRow*, RowControls> m_rows;
    // The controls are the window's children, so they live as long as it holds them.
    QHash<QString, QWidget*> m_named;
};

}  // namespace settings
