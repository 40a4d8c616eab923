#pragma once
// Enter (Return or the keypad's Enter, whatever Shift or Ctrl) in an editable combo box runs
// one action, and the combo box does not see the key.

#include <QObject>

#include <functional>

class QComboBox;

namespace admin {

// The filter is a child of the combo box and goes with it.
void OnEnter(QComboBox* combo, std::function<void()> action);

}  // namespace admin
