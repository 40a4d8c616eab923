#pragma once
// The control kit every window builds with: controls made with their given names (the language
// files key captions by them), labels that show plain text, buttons, frames with a bold caption,
// the design's three fonts, and controls placed where the design puts them, in twips.

#include <QFont>
#include <QString>
#include <QWidget>

#include <utility>

class QGroupBox;
class QLabel;
class QPushButton;

namespace ui {

// The design's fonts: Verdana for the windows (8.25 points unless a title says otherwise),
// MS Sans Serif for the fields that take what the admin types, Courier New for the console.
QFont Verdana(qreal points = 8.25, bool bold = false);
QFont MsSansSerif();
QFont CourierNew();

// A control of type T in parent, named as the design names it; args go to T's constructor
// before the parent.
template <typename T, typename... Args>
T* Named(QWidget* parent, const char* name, Args&&... args) {
    auto* widget = new T(std::forward<Args>(args)..., parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A label whose caption is plain text, whatever it holds.
QLabel* Label(QWidget* parent, const char* name, const QString& caption);
// A label whose caption is in the bold of its container's font.
QLabel* BoldLabel(QWidget* parent, const char* name, const QString& caption);
QPushButton* Button(QWidget* parent, const char* name, const QString& caption);
// A frame with a bold caption. Its controls sit in a FrameBox, a borderless box inside it that
// keeps the window's plain font, so only the caption is bold.
QGroupBox* BoldFrame(QWidget* parent, const char* name, const QString& caption);
QWidget* FrameBox(QGroupBox* frame, const char* name);

// Where the design puts a control, in twips within its container.
struct DesignPlace {
    int left = 0;
    int top = 0;
    int width = 0;  // for a label, 0: the label fits its caption
    int height = 0;
};

// Places the control; a label of width 0 is sized to its caption from now on.
void Place(QWidget* widget, const DesignPlace& place);

// How assistive technology names an input (a field, a combo box, a list, a slider): by the label
// beside it, made its buddy so the name follows the caption in every language; or, where one
// label serves several inputs or none stands beside it (label null), by the name of its own.
// ui::RowOptions names those of a table of rows.
void NameInput(QWidget* input, QLabel* label, const char* name);
// After a label's caption changed (a language's): the input that takes its name from the label
// but cannot read it as a buddy (a list; one in another container) takes the new caption.
void LabelCaptionChanged(const QLabel& label);

}  // namespace ui
