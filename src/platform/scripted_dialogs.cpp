/*
 * Plays dialogs from queued answers. Each dialog records what it was asked, takes the front answer
 * of its queue or a fallback, then passes through hold before returning. The order matters: code
 * that runs while a box is held finds that box already recorded and its answer already taken.
 */
#include "scripted_dialogs.h"

#include "sim_clock.h"

namespace platform {

namespace {

MsgAnswer firstButton(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::Ok:
        case MsgButtons::OkCancel:
            return MsgAnswer::Ok;
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel:
            return MsgAnswer::Yes;
        case MsgButtons::RetryCancel:
            return MsgAnswer::Retry;
        case MsgButtons::AbortRetryIgnore:
            return MsgAnswer::Abort;
    }
    // Reached only by a value that no case names.
    return MsgAnswer::Ok;
}

template <typename T>
T takeOr(std::deque<T>& answers, T fallback) {
    if (answers.empty())
        return fallback;
    // Moved out first, since pop_front destroys the element.
    T answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

}  // namespace

QStringList ScriptedDialogs::messages() const {
    QStringList texts;
    // Covers only the boxes since the last clearShown, which empties this same record.
    for (const Shown& box : m_shown) {
        if (box.kind == Kind::Message)
            texts << box.text;
    }
    return texts;
}

MsgAnswer ScriptedDialogs::messageBox(const QString& text, const QString& title, MsgIcon icon,
                                      MsgButtons buttons) {
    m_shown.push_back(
        {.kind = Kind::Message, .text = text, .title = title, .icon = icon, .buttons = buttons});
    // Taken when the box opens, so a box opened behind a held one takes the next answer.
    const MsgAnswer answer = takeOr(m_messageAnswers, firstButton(buttons));
    hold();
    return answer;
}

std::optional<QString> ScriptedDialogs::inputBox(const QString& prompt, const QString& title,
                                                 const QString& defaultText) {
    m_shown.push_back(
        {.kind = Kind::Input, .text = prompt, .title = title, .defaultText = defaultText});
    // The fallback is spelled out in the queue's own element type: T is deduced from both
    // arguments, and a bare std::nullopt would not match.
    auto answer = takeOr(m_inputAnswers, std::optional<QString>());
    hold();
    return answer;
}

std::optional<QString> ScriptedDialogs::openFile(const QString& title, const QString& startFolder,
                                                 const QString& filter) {
    return fileBox(Kind::OpenFile, title, startFolder, filter);
}

std::optional<QString> ScriptedDialogs::saveFile(const QString& title, const QString& startFolder,
                                                 const QString& filter) {
    return fileBox(Kind::SaveFile, title, startFolder, filter);
}

std::optional<QColor> ScriptedDialogs::chooseColor(const QColor& initial) {
    m_shown.push_back({.kind = Kind::Color, .initialColor = initial});
    auto answer = takeOr(m_colorAnswers, std::optional<QColor>());
    hold();
    return answer;
}

std::optional<QString> ScriptedDialogs::fileBox(Kind kind, const QString& title,
                                                const QString& startFolder, const QString& filter) {
    m_shown.push_back({.kind = kind, .title = title, .startFolder = startFolder, .filter = filter});
    // One queue serves both kinds, so a path scripted with openFile in mind goes to saveFile if
    // that box opens first.
    auto answer = takeOr(m_fileAnswers, std::optional<QString>());
    hold();
    return answer;
}

void ScriptedDialogs::hold() {
    // Without a clock or a positive hold the box answers at once and nothing runs behind it.
    if (!m_clock || m_holdMs <= 0)
        return;
    // A modal box pumps: whatever is due while it is open runs behind it.
    const OpenBox open(*this);
    // The guard above stays in scope until the advance returns. With a hold of 500, work due after
    // 200 runs before the dialog's caller gets its answer.
    m_clock->advance(m_holdMs);
}

}  // namespace platform
