#pragma once
// How a window's controls lie: pairs of controls of one container that lie over each other,
// buttons of one row with other heights, and labels too narrow for their caption. Each says what
// it found, by name, empty when nothing.

#include <QWidget>

#include <functional>
#include <string>

namespace testgeometry {

// A control of the window's own, by its name: not the inner parts of Qt's widgets.
bool IsControl(const QWidget* widget);

// The shown controls of one shown container that lie over one another; skip leaves a control
// out.
std::string Overlaps(const QWidget& window,
                     const std::function<bool(const QWidget*)>& skip = nullptr);
// Shown buttons of one container at one top with another height.
std::string MixedRows(const QWidget& window);
// Shown one-line labels whose caption is wider than the label.
std::string CutLabels(const QWidget& window);

}  // namespace testgeometry
