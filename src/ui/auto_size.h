#pragma once
// Labels that the design sizes to their caption: fitted again whenever the caption changes, the
// language pass included, so a longer caption is never cut.

#include <QString>

class QLabel;

namespace ui {

// Marks the label as sized to its caption and fits it now.
void SetAutoSize(QLabel* label);
bool IsAutoSize(const QLabel* label);
// The caption as plain text; an auto-size label is fitted to it, its top-left corner kept.
void SetCaption(QLabel* label, const QString& caption);

}  // namespace ui
