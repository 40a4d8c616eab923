#pragma once
// A window's controls as one table, in the order they are made (later ones stand above earlier
// ones, and the focus walks them in that order): each row binds a member of the window, names
// the control, says its kind, its container, its caption and its design place in twips within
// the container.

#include "ui/controls.h"
#include "ui/member_of.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <span>
#include <type_traits>

namespace ui {

enum class ControlKind {
    Label,
    BoldLabel,  // a label in the bold of its container's font
    Edit,       // its caption, where it has one, is the text it starts with
    Field,      // an edit in MS Sans Serif, the font of what the admin types
    Button,
    SmallButton,  // the option buttons' small font
    BoldFrame,    // a frame with a bold caption
    Frame,        // a frame with a caption in the window's font
    FrameBox,     // the borderless box in a bold frame that holds its controls
    Panel,        // a plain framed page that holds controls
    Page,         // a borderless opaque page that holds controls
    Container,    // a bare widget that holds controls, shown or hidden as one
    Line,         // a sunken horizontal line
    Combo,
    HistoryCombo,  // a field with a history: only what the admin typed or picked
    Progress,
    List,
    Report,  // a list of rows in columns
    Check,
    TextBox,     // a multi-line plain-text box
    ConsoleBox,  // the console's read-only box over its line store (ui::ConsoleBox)
    Picture,
    TabBar,
    Tabs,    // pages under a tab strip of their own
    Slider,  // a horizontal slider
    Own,     // a control only this window has: the window makes it
};

template <typename Window>
struct ControlRow {
    // Null for a control with no member of its own (a frame's box, a line).
    void (*bind)(Window& window, QWidget* control);
    const char* name;
    ControlKind kind;
    // The container's name, the one made last of that name: an unnamed container (a frame's
    // box, a tab's page) holds the rows after it that name it by the empty name. Null for the
    // window's client area.
    const char* parent;
    const char* caption;
    // None for the controls the window places itself.
    std::optional<DesignPlace> place;
};

// Binds a control to the window's member of its type.
template <auto Member>
void BindTo(typename detail::MemberOf<decltype(Member)>::Window& window, QWidget* control) {
    window.*Member = static_cast<typename detail::MemberOf<decltype(Member)>::Pointer>(control);
}

// The control of one row in parent, of any kind but Own.
QWidget* MakeControl(ControlKind kind, QWidget* parent, const char* name, const QString& caption);

template <typename Window>
using ControlRows = std::span<const ControlRow<Window>>;

// Makes a control of kind Own.
template <typename Window>
using OwnControl = std::function<QWidget*(const ControlRow<Window>& row, QWidget* parent)>;

// Makes every row's control in its container (the client area for none), in table order, and
// binds it; a row of kind Own is made by own(row, parent) and given the row's name. Returns the
// controls by name. Nothing is placed yet: a window sets its fonts first, as a label fits its
// caption in its own font.
template <typename Window>
QHash<QString, QWidget*> MakeControls(Window& window, QWidget* client,
                                      std::type_identity_t<ControlRows<Window>> rows,
                                      const std::type_identity_t<OwnControl<Window>>& own = {}) {
    QHash<QString, QWidget*> made;
    for (const ControlRow<Window>& row : rows) {
        QWidget* parent = row.parent ? made.value(QLatin1String(row.parent)) : client;
        const QString caption = row.caption ? QLatin1String(row.caption) : QString();
        QWidget* control = nullptr;
        if (row.kind == ControlKind::Own) {
            control = own(row, parent);
            control->setObjectName(QLatin1String(row.name));
        } else {
            control = MakeControl(row.kind, parent, row.name, caption);
        }
        made.insert(QLatin1String(row.name), control);
        if (row.bind)
            row.bind(window, control);
    }
    return made;
}

// Puts every control of the table below root whose row has a design place there, found by its
// name.
template <typename Window>
void PlaceControls(const QWidget& root, std::type_identity_t<ControlRows<Window>> rows) {
    for (const ControlRow<Window>& row : rows) {
        if (!row.place)
            continue;
        if (QWidget* control = root.findChild<QWidget*>(QLatin1String(row.name)))
            Place(control, *row.place);
    }
}

}  // namespace ui
