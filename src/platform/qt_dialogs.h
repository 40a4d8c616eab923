#pragma once
// Dialogs on the desktop: Qt's message box, input box, file and colour dialogs, each modal over
// the program's active window, or over the window last active while the program is not in
// front. A dialog whose owner goes while it is open goes with it and answers as closed.

#include "dialogs.h"

#include <QColor>

#include <memory>

class QWidget;

namespace platform {

class QtDialogs : public Dialogs {
public:
    QtDialogs();
    ~QtDialogs() override;
    QtDialogs(const QtDialogs&) = delete;
    QtDialogs& operator=(const QtDialogs&) = delete;

    MsgAnswer messageBox(const QString& text, const QString& title, MsgIcon icon,
                         MsgButtons buttons) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    std::optional<QString> openFile(const QString& title, const QString& startFolder,
                                    const QString& filter) override;
    std::optional<QString> saveFile(const QString& title, const QString& startFolder,
                                    const QString& filter) override;
    std::optional<QColor> chooseColor(const QColor& initial) override;

    // The window a dialog opened now stands over; null when no window of the program was ever
    // active (then the dialog stands on its own).
    QWidget* owner() const;

private:
    class LastActive;

    // acceptMode is a QFileDialog::AcceptMode.
    std::optional<QString> fileDialog(const QString& title, const QString& startFolder,
                                      const QString& filter, int acceptMode);

    std::unique_ptr<LastActive> m_lastActive;
};

}  // namespace platform
