#pragma once
// Message boxes, input boxes, file and colour dialogs. Windows never call Qt's static dialogs:
// the test double answers from a script and records every box.

#include <QString>

#include <optional>

// The colour dialog's colour is a Qt Gui type; the widget-free code that shows boxes needs none.
class QColor;

namespace platform {

enum class MsgIcon { None, Information, Exclamation, Critical, Question };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A modal box; returns the button pressed (closing the box counts as Cancel, or as the only
    // button of an OK box).
    virtual MsgAnswer messageBox(const QString& text, const QString& title, MsgIcon icon,
                                 MsgButtons buttons) = 0;
    // Empty optional when cancelled.
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText) = 0;
    // filter as Qt writes it ("Programs (*.exe);;All files (*)"); empty optional when cancelled.
    virtual std::optional<QString> openFile(const QString& title, const QString& startFolder,
                                            const QString& filter) = 0;
    virtual std::optional<QString> saveFile(const QString& title, const QString& startFolder,
                                            const QString& filter) = 0;
    virtual std::optional<QColor> chooseColor(const QColor& initial) = 0;
};

}  // namespace platform
