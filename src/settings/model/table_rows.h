#pragma once
// Short forms for the rows of the window tables, so that a table reads as a list of controls.

#include "settings/model/window_table.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace settings::rows {

// The "Set" button of a value.
constexpr ButtonSpec SetButton(const char* name) {
    return {name, "Set"};
}

constexpr FormRow Heading(const char* page, const char* label, const char* caption) {
    return {.kind = RowKind::Heading, .page = page, .label = label, .caption = caption};
}

constexpr FormRow Notice(const char* page, const char* label, const char* caption) {
    return {.kind = RowKind::Notice, .page = page, .label = label, .caption = caption};
}

constexpr FormRow Line(const char* page) {
    return {.kind = RowKind::Line, .page = page};
}

// A line between the two columns of the band that follows.
constexpr FormRow ColumnLine(const char* page) {
    return {.kind = RowKind::ColumnLine, .page = page};
}

// label may be null: a switch without a caption of its own.
constexpr FormRow Switch(const char* page, const char* label, const char* caption,
                         std::array<ButtonSpec, 4> buttons) {
    return {.kind = RowKind::Switch,
            .page = page,
            .label = label,
            .caption = caption,
            .buttons = buttons};
}

constexpr FormRow Value(const char* page, const char* label, const char* caption, const char* input,
                        const char* design, ButtonSpec set, const char* prefix) {
    return {.kind = RowKind::Value,
            .page = page,
            .label = label,
            .caption = caption,
            .buttons = {set},
            .input = input,
            .design = design,
            .prefix = prefix};
}

constexpr FormRow Slider(const char* page, const char* label, const char* caption,
                         const char* slider, const char* position, int maximum, ButtonSpec set,
                         const char* prefix) {
    return {.kind = RowKind::Slider,
            .page = page,
            .label = label,
            .caption = caption,
            .buttons = {set},
            .input = slider,
            .design = position,
            .prefix = prefix,
            .sliderMax = maximum};
}

constexpr FormRow Input(const char* page, const char* label, const char* caption, const char* input,
                        const char* design) {
    return {.kind = RowKind::Input,
            .page = page,
            .label = label,
            .caption = caption,
            .input = input,
            .design = design};
}

constexpr FormRow Button(const char* page, ButtonSpec button) {
    return {.kind = RowKind::Button, .page = page, .buttons = {button}};
}

constexpr FormRow Note(const char* page, const char* label, const char* caption) {
    return {.kind = RowKind::Note, .page = page, .label = label, .caption = caption};
}

// label may be null: the buttons name the weapon themselves.
constexpr FormRow Weapon(const char* page, const char* label, const char* caption,
                         ButtonSpec enable, ButtonSpec disable, const char* cvar) {
    return {.kind = RowKind::Weapon,
            .page = page,
            .label = label,
            .caption = caption,
            .buttons = {enable, disable},
            .prefix = cvar};
}

// The usual pair of a weapon row.
constexpr FormRow Weapon(const char* page, const char* label, const char* caption,
                         const char* enable, const char* disable, const char* cvar) {
    return Weapon(page, label, caption, {enable, "Enable"}, {disable, "Disable"}, cvar);
}

constexpr FormRow SubTabs(const char* page, const char* control) {
    return {.kind = RowKind::SubTabs, .page = page, .input = control};
}

constexpr FormRow Batches(const char* page, std::array<ButtonSpec, 4> buttons,
                          const char* label = nullptr, const char* caption = nullptr) {
    return {.kind = RowKind::Batches,
            .page = page,
            .label = label,
            .caption = caption,
            .buttons = buttons};
}

constexpr FormRow Bar(const char* page, const char* bar, const char* frame = nullptr) {
    return {.kind = RowKind::Bar, .page = page, .label = frame, .caption = "", .input = bar};
}

// A page of a tab control: its fixed caption and the page its rows name.
struct SubPage {
    const char* caption;
    const char* page;
};

inline constexpr std::size_t kNoneInFront = static_cast<std::size_t>(-1);

// The pages of one tab control in order; shownFirst is the one in front at opening.
template <std::size_t N>
constexpr std::array<SubTabRow, N> SubTabPages(const char* control, const SubPage (&pages)[N],
                                               std::size_t shownFirst = 0) {
    std::array<SubTabRow, N> tabs{};
    for (std::size_t i = 0; i < N; ++i)
        tabs[i] = {control, pages[i].caption, pages[i].page, i == shownFirst};
    return tabs;
}

// Modifiers of a Switch row.
constexpr FormRow ReadBackOnly(FormRow row) {
    row.markOnClick = false;
    return row;
}

constexpr FormRow Headed(FormRow row) {
    row.headed = true;
    return row;
}

// Modifiers of a Value row.
constexpr FormRow Quoted(FormRow row) {
    row.quoted = true;
    return row;
}

constexpr FormRow Masked(FormRow row) {
    row.masked = true;
    return row;
}

constexpr FormRow WithClear(FormRow row, ButtonSpec clear) {
    row.buttons[1] = clear;
    return row;
}

constexpr FormRow Password(FormRow row) {
    row.check = ValueCheck::Password;
    return row;
}

constexpr FormRow OnCoD2CoD4(FormRow row, const char* prefix) {
    row.prefixCoD2CoD4 = prefix;
    return row;
}

// Placing modifiers of any row.
constexpr FormRow Left(FormRow row) {
    row.column = Column::Left;
    return row;
}

constexpr FormRow Right(FormRow row) {
    row.column = Column::Right;
    return row;
}

constexpr FormRow Arranged(Arrangement arrangement, FormRow row) {
    row.arrangement = arrangement;
    return row;
}

constexpr FormRow AtLeft(FormRow row) {
    return Arranged(Arrangement::AtLeft, row);
}

constexpr FormRow Indented(FormRow row) {
    return Arranged(Arrangement::Indented, row);
}

// Rows that one window indents where another shares them unindented.
template <std::size_t N>
constexpr std::array<FormRow, N> Indented(std::array<FormRow, N> rows) {
    for (FormRow& row : rows)
        row = Indented(row);
    return rows;
}

constexpr FormRow LabelAbove(FormRow row) {
    return Arranged(Arrangement::LabelAbove, row);
}

// Pieces of a table that two windows share, joined into one table in order.
template <typename Row, std::size_t... N>
constexpr std::array<Row, (N + ...)> Join(const std::array<Row, N>&... parts) {
    std::array<Row, (N + ...)> all{};
    auto at = all.begin();
    ((at = std::copy(parts.begin(), parts.end(), at)), ...);
    return all;
}

// A label's caption in another window.
struct Caption {
    const char* label;
    const char* caption;
};

// The rows with the labels named in captions showing those captions instead.
template <std::size_t N, std::size_t M>
constexpr std::array<FormRow, N> Relabeled(std::array<FormRow, N> rows,
                                           const Caption (&captions)[M]) {
    for (FormRow& row : rows) {
        for (const Caption& other : captions) {
            if (row.label && std::string_view(row.label) == other.label)
                row.caption = other.caption;
        }
    }
    return rows;
}

}  // namespace settings::rows
