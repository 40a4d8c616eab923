#pragma once
// The row types of a settings window's tables: its tabs, its controls in the order the window
// shows them, and its read-back steps. A window is one WindowTable fed to SettingsWindow.

#include "settings/model/read_back_rule.h"

#include <array>
#include <span>

namespace settings {

// One tab of ts1. Where Call of Duty 2 and 4 show another page under the same tab, that page is
// frameCoD2CoD4 (chosen by the GameTag of the click). A tab without a langKey keeps its caption.
struct TabRow {
    const char* caption;
    const char* frame;
    const char* frameCoD2CoD4 = nullptr;
    const char* langKey = nullptr;
};

enum class RowKind {
    Heading,  // a label of its own over the rows below it
    Notice,   // a bold, centred label that fills its page
    Line,     // a separating line across the page
    Switch,   // a label and two to four state buttons; the bold one is the switch's state
    Value,    // a label, a text box and its Set button (and a button that clears the cvar)
    Slider,   // a label over a slider across the page, and its Set button
    Input,    // a label and a text box that a window's own handler reads
    Button,   // a button whose handler is the window's own
    Note,     // a plain label across the page that explains the rows above it
    Weapon,   // an Enable and a Disable button that send the cvar with 1 and 0, then a label
    SubTabs,  // a tab control whose pages are the window's SubTabRows of that control
    Batches,  // a row of weapon batch buttons (WeaponBatchRow), after a label when one is given
    Bar,      // the progress bar of weapon batches, in an untitled frame when one is named
    // Marks the two-column band of rows that follows (Left and Right rows up to the next row
    // across the page) as divided by a line between its columns.
    ColumnLine,
};

// Where a row stands across its page. Consecutive Left and Right rows form a band of two
// columns: the Left rows, in order, fill the left column, the Right rows the right one.
enum class Column { Full, Left, Right };

// How a row arranges its controls, where it differs from the usual label on the left, then its
// controls in the middle and right columns.
enum class Arrangement {
    Usual,
    // A switch's buttons side by side from the page's left edge (after its label, when headed).
    AtLeft,
    // The label indented and the controls a little left of the page's others; consecutive
    // indented rows form one block, as rows under a heading.
    Indented,
    // The label over the box or the buttons, as in a narrow column.
    LabelAbove,
};

// A button of a switch, or the Set, clear or own button of a row.
struct ButtonSpec {
    const char* name = nullptr;
    const char* caption = nullptr;
    // Switch: the whole command. The others have their command in the row.
    const char* command = nullptr;
    // Switch: said in game before the command; none makes the button a plain switch.
    const char* announcement = nullptr;
};

// What a typed value must not hold (besides a line break or ";", which no value may hold).
enum class ValueCheck {
    Typed,
    // The server takes only a password's first word, and a quote would cut it too.
    Password,
};

// One row of a window, in the order the window shows it. Each kind uses the fields it needs.
// Weapon: buttons [0] Enable and [1] Disable, prefix the cvar. Batches: up to four batch buttons.
// SubTabs: input names the tab control. Bar: input the bar, label its frame.
struct FormRow {
    RowKind kind;
    const char* page;
    const char* label = nullptr;
    const char* caption = nullptr;
    // Switch: its buttons, the first being the one that sends 1. Value and Slider: [0] Set,
    // [1] the button that clears the cvar. Button: [0].
    std::array<ButtonSpec, 4> buttons = {};
    // Value, Input: the text box; Slider: the slider. Design text or position in design.
    const char* input = nullptr;
    const char* design = nullptr;
    // Value, Slider: the command up to the value, its blank or blanks included.
    const char* prefix = nullptr;
    // The prefix while GameTag is "cod2" or "cod4", where those games name the cvar otherwise.
    const char* prefixCoD2CoD4 = nullptr;
    // The value goes between double quotes (QuotedArgument).
    bool quoted = false;
    // The box shows its text masked, as password boxes do.
    bool masked = false;
    ValueCheck check = ValueCheck::Typed;
    int sliderMax = 0;
    // Switch: a click makes its button bold. A switch without it shows only what a read-back
    // found.
    bool markOnClick = true;
    // Switch, Value: the label is a heading on a line of its own above the controls.
    bool headed = false;
    Column column = Column::Full;
    Arrangement arrangement = Arrangement::Usual;
};

// A page of a tab control inside a frame. Its caption is fixed in every language.
struct SubTabRow {
    const char* control;
    const char* caption;
    const char* page;
    // The page in front when the window opens; the first page when none is.
    bool shownFirst = false;
};

// A weapon batch: its button starts a timer of its own that sends one step a tick, counted on a
// progress bar that every batch of one group shares. Step k (from 1) sends cvars[k - 1], a blank
// and the digit of step k.
struct WeaponBatchRow {
    const char* button;
    // The timer's name in the window's design.
    const char* timer;
    int intervalMs;
    const char* bar;
    std::span<const char* const> cvars;
    // One digit for every step, or one digit a step.
    const char* digits;
};

// One cvar of the read-back: queried at step 2k - 1, read at step 2k.
struct ReadBackRow {
    const char* query;
    ReadBackRule rule;
    // OnOff, Switch: the first and the second button; FourWay: the buttons of the values 0 to 3;
    // ThreeWay: the button of tested[0], of tested[1] and of any other value; Text, Slider: the
    // control.
    std::array<const char*, 4> controls;
    // A second pair that the same value sets (Switch), after the first.
    std::array<const char*, 2> also = {};
    std::array<int, 2> tested = {};
    // The query while GameTag is "cod2" or "cod4".
    const char* queryCoD2CoD4 = nullptr;
};

// The title label: fixed text, then the language text of langSection/langKey when one is given.
struct TitleSpec {
    const char* fixed;
    const char* langSection = nullptr;
    const char* langKey = nullptr;
    const char* langEnglish = nullptr;
};

struct WindowTable {
    const char* name;
    const char* windowCaption;
    TitleSpec title;
    std::span<const TabRow> tabs;
    std::span<const FormRow> rows;
    std::span<const ReadBackRow> readBack;
    // A read-back started while GameTag is "cod2" or "cod4" stops after this many queries; 0
    // when the window has no short run.
    int shortRunQueries = 0;
    // The buttons the connection poller enables and disables; none: the window has no poller.
    std::span<const char* const> pollerButtons;
    std::span<const SubTabRow> subTabs = {};
    std::span<const WeaponBatchRow> batches = {};
    // The weapon labels show their table captions in every language.
    bool fixedWeaponLabels = false;
    // Fixed outer size in pixels; 0 lets the layout decide.
    int width = 0;
    int height = 0;
};

}  // namespace settings
