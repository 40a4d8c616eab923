#include "auto_size.h"

#include <QLabel>

#include <algorithm>

namespace ui {

namespace {

constexpr char kAutoSize[] = "rezuvAutoSize";

void fit(QLabel* label) {
    // The design's height stays unless the caption needs more.
    const QSize needed = label->sizeHint();
    label->resize(needed.width(), std::max(label->height(), needed.height()));
}

}  // namespace

void SetAutoSize(QLabel* label) {
    label->setProperty(kAutoSize, true);
    fit(label);
}

bool IsAutoSize(const QLabel* label) {
    return label->property(kAutoSize).toBool();
}

void SetCaption(QLabel* label, const QString& caption) {
    label->setTextFormat(Qt::PlainText);
    label->setText(caption);
    if (IsAutoSize(label))
        fit(label);
}

}  // namespace ui
