#pragma once
// Dialogs on the desktop: Qt's message box, input box, file and colour dialogs, each modal over
// the active window.

#include "dialogs.h"

namespace platform {

class QtDialogs : public Dialogs {
public:
    MsgAnswer messageBox(const QString& text, const QString& title, MsgIcon icon,
                         MsgButtons buttons) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    std::optional<QString> openFile(const QString& title, const QString& startFolder,
                                    const QString& filter) override;
    std::optional<QString> saveFile(const QString& title, const QString& startFolder,
                                    const QString& filter) override;
    std::optional<QColor> chooseColor(const QColor& initial) override;
};

}  // namespace platform
