#pragma once
// Labels that the design sizes to their caption: fitted again whenever the caption changes, the
// language pass included, so a longer caption is never cut; and the labels of a fixed width,
// widened where the design leaves room when a language file's caption is longer.

#include <QString>

class QLabel;

namespace ui {

// Marks the label as sized to its caption and fits it now.
void SetAutoSize(QLabel* label);
bool IsAutoSize(const QLabel* label);
// The caption as plain text; an auto-size label is fitted to it, its top-left corner kept.
void SetCaption(QLabel* label, const QString& caption);
// A label of a fixed design width whose caption (a language file's, longer than the English one)
// is wider takes the room the design leaves it on the right, so its caption is not cut. It
// never narrows.
void WidenToCaption(QLabel* label);

}  // namespace ui
