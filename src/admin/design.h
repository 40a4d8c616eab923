#pragma once
// Making the administration windows' controls as their designs place them: each control named
// (its language-file key) and set at a rectangle given in twips, with the control kit.

#include "ui/controls.h"
#include "ui/twips.h"

#include <QLabel>
#include <QRect>

#include <utility>

namespace admin {

template <typename Widget, typename... Args>
Widget* named(const char* name, QWidget* parent, const QRect& twips, Args&&... args) {
    auto* widget = ui::Named<Widget>(parent, name, std::forward<Args>(args)...);
    widget->setGeometry(ui::TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    return widget;
}

inline QLabel* plainLabel(const char* name, QWidget* parent, const QRect& twips,
                          const char* caption) {
    QLabel* label = ui::Label(parent, name, QLatin1String(caption));
    label->setGeometry(ui::TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    return label;
}

}  // namespace admin
