#include "qt_dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <optional>
#include <utility>
#include <vector>

namespace platform {

namespace {

QMessageBox::Icon qtIcon(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::None:
            return QMessageBox::NoIcon;
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Critical:
            return QMessageBox::Critical;
        case MsgIcon::Question:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

struct Button {
    QMessageBox::StandardButton qt;
    MsgAnswer answer;
};

std::vector<Button> qtButtons(MsgButtons buttons) {
    using B = QMessageBox;
    switch (buttons) {
        case MsgButtons::Ok:
            return {{B::Ok, MsgAnswer::Ok}};
        case MsgButtons::OkCancel:
            return {{B::Ok, MsgAnswer::Ok}, {B::Cancel, MsgAnswer::Cancel}};
        case MsgButtons::YesNo:
            return {{B::Yes, MsgAnswer::Yes}, {B::No, MsgAnswer::No}};
        case MsgButtons::YesNoCancel:
            return {
                {B::Yes, MsgAnswer::Yes}, {B::No, MsgAnswer::No}, {B::Cancel, MsgAnswer::Cancel}};
        case MsgButtons::RetryCancel:
            return {{B::Retry, MsgAnswer::Retry}, {B::Cancel, MsgAnswer::Cancel}};
        case MsgButtons::AbortRetryIgnore:
            return {{B::Abort, MsgAnswer::Abort},
                    {B::Retry, MsgAnswer::Retry},
                    {B::Ignore, MsgAnswer::Ignore}};
    }
    return {{B::Ok, MsgAnswer::Ok}};
}

// What closing the box (Escape, the title bar's close button) answers: Cancel where the box has
// it, else the one button of an OK box. A Yes/No box closed counts as No and an
// Abort/Retry/Ignore box as Abort, so that closing never lets the caller go on.
MsgAnswer closeAnswer(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::Ok:
            return MsgAnswer::Ok;
        case MsgButtons::YesNo:
            return MsgAnswer::No;
        case MsgButtons::AbortRetryIgnore:
            return MsgAnswer::Abort;
        case MsgButtons::OkCancel:
        case MsgButtons::YesNoCancel:
        case MsgButtons::RetryCancel:
            return MsgAnswer::Cancel;
    }
    return MsgAnswer::Cancel;
}

}  // namespace

// Remembers the program's window that was active last, dialogs aside. A box that a timer or a
// reply brings while another program is in front then still belongs to its window: without an
// owner the desktop may place it anywhere, also behind the window that it keeps disabled.
class QtDialogs::LastActive : public QObject {
public:
    LastActive() { QCoreApplication::instance()->installEventFilter(this); }
    ~LastActive() override {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(this);
    }

    QWidget* window() const {
        return m_window && m_window->isVisible() ? m_window.data() : nullptr;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->isWindow() && !qobject_cast<QDialog*>(widget))
                m_window = widget;
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
};

QtDialogs::QtDialogs() : m_lastActive(std::make_unique<LastActive>()) {}

QtDialogs::~QtDialogs() = default;

QWidget* QtDialogs::owner() const {
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return m_lastActive->window();
}

namespace {

// Every dialog is made on the heap and watched while its loop runs. Should its owner go
// meanwhile, Qt deletes it with the owner and ends the loop: it then answers as closed, and
// nothing deletes it a second time (a dialog on the stack would be).
template <typename D>
class Modal {
public:
    explicit Modal(D* dialog) : m_dialog(dialog) {}
    ~Modal() { delete m_dialog.data(); }
    Modal(const Modal&) = delete;
    Modal& operator=(const Modal&) = delete;

    D* operator->() const { return m_dialog.data(); }
    D* get() const { return m_dialog.data(); }
    // The loop's result; none when the dialog went with its owner.
    std::optional<int> exec() {
        const int result = m_dialog->exec();
        if (!m_dialog)
            return std::nullopt;
        return result;
    }

private:
    QPointer<D> m_dialog;
};

}  // namespace

MsgAnswer QtDialogs::messageBox(const QString& text, const QString& title, MsgIcon icon,
                                MsgButtons buttons) {
    const OpenBox open(*this);
    Modal<QMessageBox> box(new QMessageBox(owner()));
    box->setIcon(qtIcon(icon));
    box->setWindowTitle(title);
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    const MsgAnswer onClose = closeAnswer(buttons);
    std::vector<std::pair<QPushButton*, MsgAnswer>> shown;
    for (const Button& button : qtButtons(buttons)) {
        QPushButton* widget = box->addButton(button.qt);
        shown.emplace_back(widget, button.answer);
        if (button.answer == onClose)
            box->setEscapeButton(widget);
    }
    box->setDefaultButton(shown.front().first);
    if (!box.exec())
        return onClose;
    for (const auto& [widget, answer] : shown) {
        if (box->clickedButton() == widget)
            return answer;
    }
    return onClose;
}

std::optional<QString> QtDialogs::inputBox(const QString& prompt, const QString& title,
                                           const QString& defaultText) {
    const OpenBox open(*this);
    Modal<QInputDialog> dialog(new QInputDialog(owner()));
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setWindowTitle(title);
    dialog->setLabelText(prompt);
    if (auto* label = dialog->findChild<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    dialog->setTextValue(defaultText);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog->textValue();
}

std::optional<QString> QtDialogs::openFile(const QString& title, const QString& startFolder,
                                           const QString& filter) {
    return fileDialog(title, startFolder, filter, QFileDialog::AcceptOpen);
}

std::optional<QString> QtDialogs::saveFile(const QString& title, const QString& startFolder,
                                           const QString& filter) {
    return fileDialog(title, startFolder, filter, QFileDialog::AcceptSave);
}

std::optional<QString> QtDialogs::fileDialog(const QString& title, const QString& startFolder,
                                             const QString& filter, int acceptMode) {
    const OpenBox open(*this);
    Modal<QFileDialog> dialog(new QFileDialog(owner(), title, startFolder, filter));
    const auto mode = QFileDialog::AcceptMode(acceptMode);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                        : QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog->selectedFiles();
    if (chosen.isEmpty() || chosen.front().isEmpty())
        return std::nullopt;
    return chosen.front();
}

std::optional<QColor> QtDialogs::chooseColor(const QColor& initial) {
    const OpenBox open(*this);
    Modal<QColorDialog> dialog(new QColorDialog(initial, owner()));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QColor color = dialog->selectedColor();
    if (!color.isValid())
        return std::nullopt;
    return color;
}

}  // namespace platform
