#pragma once
// The tables of the settings windows, each in its own file.

#include "settings/window_table.h"

#include <span>

namespace settings {

const WindowTable& GeneralWindowTable();
std::span<const ReadBackRow> GeneralReadBack();

const WindowTable& CoD4WindowTable();
std::span<const ReadBackRow> CoD4ReadBack();

}  // namespace settings
