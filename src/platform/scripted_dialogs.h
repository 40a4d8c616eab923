#pragma once
// The test double of Dialogs: answers from a script, records every box, and can hold a box open
// for some virtual time so that a test sees what runs behind a modal box (open() says so then).

#include "dialogs.h"

#include <QColor>
#include <QStringList>

#include <deque>
#include <vector>

namespace platform {

class SimClock;

class ScriptedDialogs : public Dialogs {
public:
    enum class Kind { Message, Input, OpenFile, SaveFile, Color };

    struct Shown {
        Kind kind;
        QString text{};  // message or prompt
        QString title{};
        MsgIcon icon = MsgIcon::None;
        MsgButtons buttons = MsgButtons::Ok;
        QString defaultText{};  // input box
        QString startFolder{};  // file dialogs
        QString filter{};       // file dialogs
        QColor initialColor{};  // colour dialog
    };

    // With a clock, every box pumps virtual time while it is "open" (holdMs, 0 by default).
    explicit ScriptedDialogs(SimClock* clock = nullptr) : m_clock(clock) {}

    // Answers are taken in order, one per box of their kind (open and save share one queue), when
    // the box opens. With no answer scripted a message box answers its first button (OK, Yes,
    // Retry or Abort), and the other dialogs are cancelled.
    void answerMessage(MsgAnswer answer) { m_messageAnswers.push_back(answer); }
    void answerInput(std::optional<QString> text) { m_inputAnswers.push_back(std::move(text)); }
    void answerFile(std::optional<QString> path) { m_fileAnswers.push_back(std::move(path)); }
    void answerColor(std::optional<QColor> color) { m_colorAnswers.push_back(std::move(color)); }
    // Every box from now on stays open for ms of virtual time before it answers.
    void setHoldMs(std::int64_t ms) { m_holdMs = ms; }

    const std::vector<Shown>& shown() const { return m_shown; }
    // The texts of the message boxes shown, in order.
    QStringList messages() const;
    void clearShown() { m_shown.clear(); }

    MsgAnswer messageBox(const QString& text, const QString& title, MsgIcon icon,
                         MsgButtons buttons) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    std::optional<QString> openFile(const QString& title, const QString& startFolder,
                                    const QString& filter) override;
    std::optional<QString> saveFile(const QString& title, const QString& startFolder,
                                    const QString& filter) override;
    std::optional<QColor> chooseColor(const QColor& initial) override;

private:
    std::optional<QString> fileBox(Kind kind, const QString& title, const QString& startFolder,
                                   const QString& filter);
    void hold();

    SimClock* m_clock;
    std::int64_t m_holdMs = 0;
    std::vector<Shown> m_shown;
    std::deque<MsgAnswer> m_messageAnswers;
    std::deque<std::optional<QString>> m_inputAnswers;
    std::deque<std::optional<QString>> m_fileAnswers;
    std::deque<std::optional<QColor>> m_colorAnswers;
};

}  // namespace platform
