#pragma once
// The inputs of a window that assistive technology would read without a name: every text and
// password field, combo box, spin box, slider and list (hidden ones too: a page or a field shown
// later is read then) that has neither an accessible name nor a label that names it as its
// buddy. A combo box's or a spin box's own line edit and a combo box's drop-down list are
// parts of it, not inputs of their own, as is a list's header.

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

namespace testsupport {

inline bool IsPartOfAnotherControl(const QWidget* widget) {
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (qobject_cast<const QComboBox*>(up) || qobject_cast<const QAbstractSpinBox*>(up))
            return true;
    }
    return false;
}

inline bool IsInput(const QWidget* widget) {
    // A list's header is read as the list's columns.
    if (qobject_cast<const QScrollBar*>(widget) || qobject_cast<const QHeaderView*>(widget) ||
        IsPartOfAnotherControl(widget))
        return false;
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QAbstractSlider*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget);
}

// The name assistive technology reads: the accessible name, else the caption of the label whose
// buddy the control is (a label beside it, in the same container, as Qt looks for it; a list
// never reads one). Asked of Qt itself, a combo box without either answers its current text.
inline QString AccessibleNameOf(const QWidget* widget) {
    if (!widget->accessibleName().trimmed().isEmpty())
        return widget->accessibleName();
    if (qobject_cast<const QAbstractItemView*>(widget))
        return QString();
    if (const QWidget* container = widget->parentWidget()) {
        for (const QObject* child : container->children()) {
            const auto* label = qobject_cast<const QLabel*>(child);
            if (label && label->buddy() == widget && !label->text().trimmed().isEmpty())
                return label->text();
        }
    }
    return QString();
}

// The object names of the window's unnamed inputs (a control without one by its class).
inline QStringList UnnamedInputs(const QWidget& window) {
    QStringList unnamed;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (IsInput(widget) && AccessibleNameOf(widget).isEmpty())
            unnamed << (widget->objectName().isEmpty()
                            ? QString::fromLatin1(widget->metaObject()->className())
                            : widget->objectName());
    }
    return unnamed;
}

}  // namespace testsupport
