/*
 * Builds the widget for one row of a window's control table and gives an input its name.
 * MakeControl picks the widget class by kind, and the local helpers add the font, frame style or
 * history behaviour that sets one kind apart from another of the same class. MakeControls calls it
 * row by row in table order, and calls NameInput only after the last row, when the label an input
 * refers to has been made even if it stands later in the table.
 */
#include "control_rows.h"

#include "ui/console_box.h"
#include "ui/history_field.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

namespace ui {

namespace {

QLineEdit* edit(QWidget* parent, const char* name, const QString& text) {
    auto* edit = Named<QLineEdit>(parent, name);
    edit->setText(text);
    return edit;
}

QLineEdit* field(QWidget* parent, const char* name) {
    auto* edit = Named<QLineEdit>(parent, name);
    edit->setFont(MsSansSerif());
    return edit;
}

QPushButton* smallButton(QWidget* parent, const char* name, const QString& caption) {
    QPushButton* button = Button(parent, name, caption);
    button->setFont(Verdana(6.75));
    return button;
}

// A panel (boxed) or a page (borderless) that holds controls.
QFrame* pane(QWidget* parent, const char* name, bool boxed) {
    auto* pane = Named<QFrame>(parent, name);
    if (boxed)
        pane->setFrameStyle(QFrame::Box | QFrame::Plain);
    else
        pane->setFrameShape(QFrame::NoFrame);
    // A child widget lets its parent's background show through by default; filling its own makes
    // the pane cover what lies beneath it.
    pane->setAutoFillBackground(true);
    return pane;
}

QFrame* line(QWidget* parent, const char* name) {
    auto* line = Named<QFrame>(parent, name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QComboBox* historyCombo(QWidget* parent, const char* name) {
    auto* combo = Named<QComboBox>(parent, name);
    MakeHistoryField(combo);
    return combo;
}

}  // namespace

// The class made here must stay in step with MadeAs in the header: bindMember casts the returned
// QWidget to the member's type without a check at run time. Kinds that don't pass the caption on,
// such as Field or Panel, drop it silently.
QWidget* MakeControl(ControlKind::Value kind, QWidget* parent, const char* name,
                     const QString& caption) {
    switch (kind) {
        case ControlKind::Label:
            return Label(parent, name, caption);
        case ControlKind::BoldLabel:
            return BoldLabel(parent, name, caption);
        case ControlKind::Edit:
            return edit(parent, name, caption);
        case ControlKind::Field:
            return field(parent, name);
        case ControlKind::Button:
            return Button(parent, name, caption);
        case ControlKind::SmallButton:
            return smallButton(parent, name, caption);
        case ControlKind::BoldFrame:
            return BoldFrame(parent, name, caption);
        case ControlKind::Frame:
            return Named<QGroupBox>(parent, name, caption);
        case ControlKind::FrameBox:
            // The cast is unchecked, so the row's container must be a group box, as BoldFrame and
            // Frame make.
            return FrameBox(static_cast<QGroupBox*>(parent), name);
        case ControlKind::Panel:
            return pane(parent, name, true);
        case ControlKind::Page:
            return pane(parent, name, false);
        case ControlKind::Container:
            return Named<QWidget>(parent, name);
        case ControlKind::Line:
            return line(parent, name);
        case ControlKind::Combo:
            return Named<QComboBox>(parent, name);
        case ControlKind::HistoryCombo:
            return historyCombo(parent, name);
        case ControlKind::Progress:
            return Named<QProgressBar>(parent, name);
        case ControlKind::List:
            return Named<QListWidget>(parent, name);
        case ControlKind::Report:
            return Named<QTreeWidget>(parent, name);
        case ControlKind::Check:
            return Named<QCheckBox>(parent, name, caption);
        case ControlKind::TextBox:
            return Named<QPlainTextEdit>(parent, name);
        case ControlKind::ConsoleBox:
            return Named<ConsoleBox>(parent, name);
        case ControlKind::Picture:
            return Named<QLabel>(parent, name);
        case ControlKind::TabBar:
            return Named<QTabBar>(parent, name);
        case ControlKind::Tabs:
            return Named<QTabWidget>(parent, name);
        case ControlKind::Slider:
            // The orientation is given because a QSlider is vertical by default.
            return Named<QSlider>(parent, name, Qt::Horizontal);
        // MakeControls hands this kind to the window's own function instead, so it has no widget
        // here and yields null.
        case ControlKind::Own:
            break;
    }
    return nullptr;
}

void NameInput(QWidget* input, const RowOptions& options, const QHash<QString, QWidget*>& made) {
    // A name not among the made controls, or one that belongs to something other than a QLabel,
    // gives a null label without any error.
    QLabel* label =
        options.label ? qobject_cast<QLabel*>(made.value(QLatin1String(options.label))) : nullptr;
    NameInput(input, label, options.accessibleName);
}

}  // namespace ui
