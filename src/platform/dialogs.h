#pragma once
// Message boxes, input boxes, file and colour dialogs. Windows never call Qt's static dialogs:
// the test double answers from a script and records every box.

#include <QString>

#include <functional>
#include <optional>
#include <vector>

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

    // Whether a box or chooser is open now: its modal loop runs, and whatever opened it waits
    // inside that loop for the answer.
    bool open() const { return m_open > 0; }
    // Runs action once no box is open, at once when none is. What may not go while a box is
    // open waits here: the window the box stands over, and the window whose handler opened it
    // and goes on when it answers.
    void afterBoxes(std::function<void()> action);

protected:
    // An implementation holds one for as long as one of its boxes is open.
    class OpenBox {
    public:
        explicit OpenBox(Dialogs& dialogs);
        ~OpenBox();
        OpenBox(const OpenBox&) = delete;
        OpenBox& operator=(const OpenBox&) = delete;

    private:
        Dialogs& m_dialogs;
    };

private:
    int m_open = 0;
    std::vector<std::function<void()>> m_afterBoxes;
};

}  // namespace platform
