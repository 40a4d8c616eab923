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

QWidget* MakeControl(ControlKind kind, QWidget* parent, const char* name, const QString& caption) {
    switch (kind) {
        case ControlKind::Label:
            return Label(parent, name, caption);
        case ControlKind::BoldLabel:
            return BoldLabel(parent, name, caption);
        case ControlKind::Edit: {
            auto* edit = Named<QLineEdit>(parent, name);
            edit->setText(caption);
            return edit;
        }
        case ControlKind::Field: {
            auto* edit = Named<QLineEdit>(parent, name);
            edit->setFont(MsSansSerif());
            return edit;
        }
        case ControlKind::Button:
            return Button(parent, name, caption);
        case ControlKind::SmallButton: {
            QPushButton* button = Button(parent, name, caption);
            button->setFont(Verdana(6.75));
            return button;
        }
        case ControlKind::BoldFrame:
            return BoldFrame(parent, name, caption);
        case ControlKind::Frame:
            return Named<QGroupBox>(parent, name, caption);
        case ControlKind::FrameBox:
            return FrameBox(static_cast<QGroupBox*>(parent), name);
        case ControlKind::Panel: {
            auto* panel = Named<QFrame>(parent, name);
            panel->setFrameStyle(QFrame::Box | QFrame::Plain);
            panel->setAutoFillBackground(true);
            return panel;
        }
        case ControlKind::Page: {
            auto* page = Named<QFrame>(parent, name);
            page->setFrameShape(QFrame::NoFrame);
            page->setAutoFillBackground(true);
            return page;
        }
        case ControlKind::Container:
            return Named<QWidget>(parent, name);
        case ControlKind::Line: {
            auto* line = Named<QFrame>(parent, name);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            return line;
        }
        case ControlKind::Combo:
            return Named<QComboBox>(parent, name);
        case ControlKind::HistoryCombo: {
            auto* combo = Named<QComboBox>(parent, name);
            MakeHistoryField(combo);
            return combo;
        }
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
            return Named<QSlider>(parent, name, Qt::Horizontal);
        case ControlKind::Own:
            break;
    }
    return nullptr;
}

}  // namespace ui
