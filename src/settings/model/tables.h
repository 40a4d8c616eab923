#pragma once
// The tables of the settings windows, each in its own file, and the one list of them that the
// window registry walks.

#include "settings/model/window_table.h"

#include <span>

namespace settings {

const WindowTable& GeneralWindowTable();
std::span<const ReadBackRow> GeneralReadBack();

const WindowTable& CoDWindowTable();
const WindowTable& CoDUOWindowTable();
const WindowTable& CoD2WindowTable();

const WindowTable& CoD4WindowTable();
std::span<const ReadBackRow> CoD4ReadBack();

// Every settings window, the general one first.
std::span<const WindowTable* const> WindowTables();

}  // namespace settings
