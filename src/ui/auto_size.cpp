#include "auto_size.h"

#include <QLabel>
#include <QLayout>

#include <algorithm>
#include <climits>

namespace ui {

namespace {

constexpr char kAutoSize[] = "rezuvAutoSize";

// The width the label may take from its left edge: up to the nearest control beside it on the
// right, or its container's edge.
int room(const QLabel* label) {
    const QWidget* parent = label->parentWidget();
    if (!parent)
        return INT_MAX;
    const QRect own = label->geometry();
    int right = parent->width();
    for (const QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (sibling == label || sibling->isHidden() || sibling->isWindow())
            continue;
        const QRect other = sibling->geometry();
        if (other.left() >= own.left() + 1 && other.top() <= own.bottom() &&
            other.bottom() >= own.top())
            right = std::min(right, other.left());
    }
    return std::max(0, right - own.left());
}

// A label its container's layout places is sized by the layout.
bool laidOut(const QLabel* label) {
    const QWidget* parent = label->parentWidget();
    return parent && parent->layout() && parent->layout()->indexOf(label) >= 0;
}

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

void WidenToCaption(QLabel* label) {
    // A label never sized takes its caption's size when first shown.
    if (IsAutoSize(label) || laidOut(label) || label->wordWrap() ||
        !label->testAttribute(Qt::WA_Resized))
        return;
    const int needed = label->sizeHint().width();
    if (needed > label->width())
        label->resize(std::max(label->width(), std::min(needed, room(label))), label->height());
}

}  // namespace ui
