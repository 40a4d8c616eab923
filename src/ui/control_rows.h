#pragma once
// A window's controls as one table, in the order they are made (later ones stand above earlier
// ones, and the focus walks them in that order): each row binds a member of the window, names
// the control, says its kind, its container, its caption and its design place in twips within
// the container, and, where it has them, how assistive technology names it and how it follows
// its container as the window grows.

#include "ui/anchors.h"
#include "ui/controls.h"
#include "ui/member_of.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSlider;
class QTabBar;
class QTabWidget;
class QTreeWidget;

#include <functional>
#include <optional>
#include <span>
#include <type_traits>

namespace ui {

class ConsoleBox;

// What a row makes. Each kind is a constant of a type of its own (ControlKind::Button), so that a
// row's member is checked against the kind's control when the table is compiled; it reads as the
// enum value (ControlKind::Value) wherever a kind is kept or switched on.
struct ControlKind {
    enum class Value {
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
    template <Value kind>
    struct Of {
        constexpr operator Value() const { return kind; }
    };

    static constexpr Of<Value::Label> Label{};
    static constexpr Of<Value::BoldLabel> BoldLabel{};
    static constexpr Of<Value::Edit> Edit{};
    static constexpr Of<Value::Field> Field{};
    static constexpr Of<Value::Button> Button{};
    static constexpr Of<Value::SmallButton> SmallButton{};
    static constexpr Of<Value::BoldFrame> BoldFrame{};
    static constexpr Of<Value::Frame> Frame{};
    static constexpr Of<Value::FrameBox> FrameBox{};
    static constexpr Of<Value::Panel> Panel{};
    static constexpr Of<Value::Page> Page{};
    static constexpr Of<Value::Container> Container{};
    static constexpr Of<Value::Line> Line{};
    static constexpr Of<Value::Combo> Combo{};
    static constexpr Of<Value::HistoryCombo> HistoryCombo{};
    static constexpr Of<Value::Progress> Progress{};
    static constexpr Of<Value::List> List{};
    static constexpr Of<Value::Report> Report{};
    static constexpr Of<Value::Check> Check{};
    static constexpr Of<Value::TextBox> TextBox{};
    static constexpr Of<Value::ConsoleBox> ConsoleBox{};
    static constexpr Of<Value::Picture> Picture{};
    static constexpr Of<Value::TabBar> TabBar{};
    static constexpr Of<Value::Tabs> Tabs{};
    static constexpr Of<Value::Slider> Slider{};
    static constexpr Of<Value::Own> Own{};
};

namespace detail {

// The class of the control each kind makes (MakeControl); none for Own, which the window makes.
template <ControlKind::Value>
struct MadeAs {
    using Type = void;
};
#define REZUV_MADE_AS(kind, Made)             \
    template <>                               \
    struct MadeAs<ControlKind::Value::kind> { \
        using Type = Made;                    \
    };
REZUV_MADE_AS(Label, QLabel)
REZUV_MADE_AS(BoldLabel, QLabel)
REZUV_MADE_AS(Edit, QLineEdit)
REZUV_MADE_AS(Field, QLineEdit)
REZUV_MADE_AS(Button, QPushButton)
REZUV_MADE_AS(SmallButton, QPushButton)
REZUV_MADE_AS(BoldFrame, QGroupBox)
REZUV_MADE_AS(Frame, QGroupBox)
REZUV_MADE_AS(FrameBox, QWidget)
REZUV_MADE_AS(Panel, QFrame)
REZUV_MADE_AS(Page, QFrame)
REZUV_MADE_AS(Container, QWidget)
REZUV_MADE_AS(Line, QFrame)
REZUV_MADE_AS(Combo, QComboBox)
REZUV_MADE_AS(HistoryCombo, QComboBox)
REZUV_MADE_AS(Progress, QProgressBar)
REZUV_MADE_AS(List, QListWidget)
REZUV_MADE_AS(Report, QTreeWidget)
REZUV_MADE_AS(Check, QCheckBox)
REZUV_MADE_AS(TextBox, QPlainTextEdit)
REZUV_MADE_AS(ConsoleBox, ::ui::ConsoleBox)
REZUV_MADE_AS(Picture, QLabel)
REZUV_MADE_AS(TabBar, QTabBar)
REZUV_MADE_AS(Tabs, QTabWidget)
REZUV_MADE_AS(Slider, QSlider)
#undef REZUV_MADE_AS

// Whether a member of type Pointer can hold what a row of kind makes: one of the made class, or
// a plain widget. A control the window makes itself (Own) it holds by the window's word.
template <ControlKind::Value kind, typename Pointer>
constexpr bool kHolds =
    kind == ControlKind::Value::Own || std::is_same_v<Pointer, typename MadeAs<kind>::Type*> ||
    std::is_same_v<Pointer, QWidget*>;

template <auto Member>
void bindMember(typename MemberOf<decltype(Member)>::Window& window, QWidget* control) {
    window.*Member = static_cast<typename MemberOf<decltype(Member)>::Pointer>(control);
}

}  // namespace detail

// The binding of a row's control to the window's member: BindTo<&Window::member>.
template <auto Member>
struct MemberBinding {
    using Window = typename detail::MemberOf<decltype(Member)>::Window;
    using Pointer = typename detail::MemberOf<decltype(Member)>::Pointer;
    using Bind = void (*)(Window& window, QWidget* control);
    constexpr operator Bind() const { return &detail::bindMember<Member>; }
};
template <auto Member>
inline constexpr MemberBinding<Member> BindTo{};

// A member of a window and its name, both from one identifier (REZUV_NAMED_MEMBER), so that a
// table cannot pair a member with the name of another control, and a table of them needs no list
// of names beside it to match by place.
template <typename Window, typename Pointer>
struct NamedMember {
    using Bind = void (*)(Window& window, QWidget* control);
    Bind bind;
    Pointer Window::*member;
    const char* name;
};

namespace detail {
template <auto Member>
constexpr NamedMember<typename MemberOf<decltype(Member)>::Window,
                      typename MemberOf<decltype(Member)>::Pointer>
namedMember(const char* name) {
    return {MemberBinding<Member>{}, Member, name};
}
}  // namespace detail

// REZUV_NAMED_MEMBER(frmProfiles, txtAddIP): the member &frmProfiles::txtAddIP named "txtAddIP".
#define REZUV_NAMED_MEMBER(Window, member) ::ui::detail::namedMember<&Window::member>(#member)

// What a row may say beyond its control's making and place.
struct RowOptions {
    // An input (a field, a combo box, a list, a slider) named by the label beside it: a row of
    // the same table, made its buddy so that the name follows the caption in every language.
    const char* label = nullptr;
    // An input's name of its own, where one label serves several inputs or none stands beside it.
    const char* accessibleName = nullptr;
    // How the control follows its container as it grows past its design size (ui::Follow).
    unsigned follow = Stay;
};

template <typename Window>
struct ControlRow {
    using Bind = void (*)(Window& window, QWidget* control);

    // A row that binds the window's member: of the class its kind makes, or the table does not
    // compile.
    template <auto Member, ControlKind::Value Kind>
    constexpr ControlRow(MemberBinding<Member> member, const char* name, ControlKind::Of<Kind>,
                         const char* parent, const char* caption,
                         std::optional<DesignPlace> place = std::nullopt, RowOptions options = {})
        : bind(member),
          name(name),
          kind(Kind),
          parent(parent),
          caption(caption),
          place(place),
          options(options) {
        static_assert(std::is_same_v<typename MemberBinding<Member>::Window, Window>,
                      "a row binds a member of its own window");
        static_assert(detail::kHolds<Kind, typename MemberBinding<Member>::Pointer>,
                      "a row's member is of the class its kind makes");
    }
    // A row that binds the window's member and takes its name from it: the member of the class
    // its kind makes, or the table does not compile.
    template <typename Pointer, ControlKind::Value Kind>
    constexpr ControlRow(NamedMember<Window, Pointer> member, ControlKind::Of<Kind>,
                         const char* parent, const char* caption,
                         std::optional<DesignPlace> place = std::nullopt, RowOptions options = {})
        : bind(member.bind),
          name(member.name),
          kind(Kind),
          parent(parent),
          caption(caption),
          place(place),
          options(options) {
        static_assert(detail::kHolds<Kind, Pointer>,
                      "a row's member is of the class its kind makes");
    }
    // A row bound by a function of the window's own (a member of a member, an element of an
    // array), or by none.
    constexpr ControlRow(Bind bind, const char* name, ControlKind::Value kind, const char* parent,
                         const char* caption, std::optional<DesignPlace> place = std::nullopt,
                         RowOptions options = {})
        : bind(bind),
          name(name),
          kind(kind),
          parent(parent),
          caption(caption),
          place(place),
          options(options) {}

    // Null for a control with no member of its own (a frame's box, a line).
    Bind bind;
    const char* name;
    ControlKind::Value kind;
    // The container's name, the one made last of that name: an unnamed container (a frame's
    // box, a tab's page) holds the rows after it that name it by the empty name. Null for the
    // window's client area.
    const char* parent;
    const char* caption;
    // None for the controls the window places itself.
    std::optional<DesignPlace> place;
    RowOptions options;
};

// The control of one row in parent, of any kind but Own.
QWidget* MakeControl(ControlKind::Value kind, QWidget* parent, const char* name,
                     const QString& caption);

template <typename Window>
using ControlRows = std::span<const ControlRow<Window>>;

// Makes a control of kind Own.
template <typename Window>
using OwnControl = std::function<QWidget*(const ControlRow<Window>& row, QWidget* parent)>;

// Names the input as its row's options say: by the label of that name among the made controls,
// else by the name of its own.
void NameInput(QWidget* input, const RowOptions& options, const QHash<QString, QWidget*>& made);

// Makes every row's control in its container (the client area for none), in table order, binds
// it and names the inputs; a row of kind Own is made by own(row, parent) and given the row's
// name. Returns the controls by name. Nothing is placed yet: a window sets its fonts first, as a
// label fits its caption in its own font.
template <typename Window>
QHash<QString, QWidget*> MakeControls(Window& window, QWidget* client,
                                      std::type_identity_t<ControlRows<Window>> rows,
                                      const std::type_identity_t<OwnControl<Window>>& own = {}) {
    QHash<QString, QWidget*> made;
    QList<QWidget*> controls;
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
        controls.append(control);
        if (row.bind)
            row.bind(window, control);
    }
    // A label may stand after the input it names.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].options.label || rows[i].options.accessibleName)
            NameInput(controls[qsizetype(i)], rows[i].options, made);
    }
    return made;
}

// Puts every control of the table that has a design place at it, taken from what MakeControls
// made; then anchors those that follow their container, each at its design place.
template <typename Window>
void PlaceControls(const QHash<QString, QWidget*>& made,
                   std::type_identity_t<ControlRows<Window>> rows) {
    for (const ControlRow<Window>& row : rows) {
        if (!row.place)
            continue;
        if (QWidget* control = made.value(QLatin1String(row.name)))
            Place(control, *row.place);
    }
    for (const ControlRow<Window>& row : rows) {
        if (row.options.follow == Stay)
            continue;
        if (QWidget* control = made.value(QLatin1String(row.name)))
            Anchor(control, row.options.follow);
    }
}

}  // namespace ui
