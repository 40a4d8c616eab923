#include "enter_key.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace admin {

namespace {

class EnterKeyFilter : public QObject {
public:
    EnterKeyFilter(QObject* parent, std::function<void()> action)
        : QObject(parent), m_action(std::move(action)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return QObject::eventFilter(watched, event);
        m_action();
        // The combo box would add the line to its list a second time.
        return true;
    }

private:
    std::function<void()> m_action;
};

}  // namespace

void OnEnter(QComboBox* combo, std::function<void()> action) {
    auto* filter = new EnterKeyFilter(combo, std::move(action));
    // An editable combo box hands its keys to its edit field; either may receive them first.
    combo->installEventFilter(filter);
    if (QLineEdit* edit = combo->lineEdit())
        edit->installEventFilter(filter);
}

}  // namespace admin
