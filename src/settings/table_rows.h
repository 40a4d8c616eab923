/*
 * Builds the FormRow values of the window tables at compile time. One set of functions creates a
 * row of a given kind and names just the fields that kind uses, so the others keep their defaults.
 * The other set takes a finished row by value, changes one field and returns the copy, so calls
 * nest, as in Quoted(Value(...)).
 */
#pragma once
// Short forms for the rows of the window tables, so that a table reads as a list of controls.

#include "settings/window_table.h"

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
    // The set button takes slot 0 of buttons and the remaining slots stay default, which leaves
    // slot 1 free for WithClear.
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
    // A slider reuses the fields of a value row: input carries the slider's name and design the
    // name given as position. Designated initializers must follow the order of the struct's
    // fields, so maximum comes last here although it is an earlier parameter.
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
    // Overwrites slot 1, so the row should be one whose second button is still free: Value gives
    // {set, default, default, default}, and this makes it {set, clear, default, default}.
    row.buttons[1] = clear;
    return row;
}

constexpr FormRow Password(FormRow row) {
    // Changes the check alone; masking and quoting are separate flags, added by wrapping the row
    // in Masked or Quoted as well.
    row.check = ValueCheck::Password;
    return row;
}

constexpr FormRow OnCoD2CoD4(FormRow row, const char* prefix) {
    // The row's ordinary prefix is kept beside this one.
    row.prefixCoD2CoD4 = prefix;
    return row;
}

}  // namespace settings::rows
