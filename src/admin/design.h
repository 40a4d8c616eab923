#pragma once
// Making the administration windows' controls as their designs place them: each control named
// (its language-file key) and set at a rectangle given in twips.

#include "ui/twips.h"

#include <QLabel>
#include <QRect>

#include <utility>

namespace admin {

template <typename Widget, typename... Args>
Widget* named(const char* name, QWidget* parent, const QRect& twips, Args&&... args) {
    auto* widget = new Widget(std::forward<Args>(args)..., parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(ui::TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    return widget;
}

inline QLabel* plainLabel(const char* name, QWidget* parent, const QRect& twips,
                          const char* caption) {
    auto* label = named<QLabel>(name, parent, twips);
    label->setTextFormat(Qt::PlainText);
    label->setText(QLatin1String(caption));
    return label;
}

}  // namespace admin
