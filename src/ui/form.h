#pragma once
// A window of the program: a QWidget whose controls are members named as the window names them
// (each widget's objectName is its name, the key of its caption in the language files).

#include "base/transport/request_chains.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QKeyEvent;

namespace platform {
struct Services;
}

namespace ui {

class Forms;

// Where a window appears when it is first shown.
enum class Placement {
    // Wherever the desktop puts it.
    Desktop,
    // Over the window it was opened from (the active one), or the screen's middle without one.
    CentreOnOwner,
    CentreOnScreen,
};

// What a window's unload does to its actions under way (Form::chains()).
enum class ChainsAtUnload {
    // They end with the window: no continuation runs after it, and their queries are given up.
    End,
    // They finish what they began (a ban the server took is still recorded): the window is
    // hidden at once and unloaded when the last of them has ended; shown again meanwhile, it
    // stays.
    Finish,
};

// Whether the key is Escape as it went down, not a repeat of it held down: what closes a window.
// Every Form watches the program's keys for it from its construction on (WatchEscapeRepeats).
bool IsEscapePress(const QKeyEvent& event);
// For a shortcut on Escape, which sees no event: whether the last Escape press was a repeat.
bool LastEscapeWasRepeat();
void WatchEscapeRepeats();

class Form : public QWidget {
public:
    // Whether the window is still loaded: neither destroyed nor unloaded. A handler that lets
    // events run inside it (a box, WaitSeconds, SendCommandWithMessage holding it until its
    // command went) takes one before and asks it after, for the admin may have closed the window
    // meanwhile; a window unloaded while a box is open stays until the box has answered, but is
    // no longer loaded. What needs a reply does not wait for it: it goes on through chains().
    class Loaded {
    public:
        explicit Loaded(const Form* form) : m_form(form) {}
        explicit operator bool() const { return m_form && !m_form->m_unloaded; }

    private:
        QPointer<const Form> m_form;
    };

    Form(const QString& name, platform::Services& services, Forms& forms,
         QWidget* parent = nullptr);

    QString formName() const { return objectName(); }
    platform::Services& services() { return m_services; }
    Forms& forms() { return m_forms; }

    // Runs once, when the registry loads the window (before it is first shown).
    virtual void Form_Load() {}
    // The window's Tag.
    QString tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }

    Loaded loadedGuard() const { return Loaded(this); }
    // The window's actions under way as chains of continuations, ended when the window is
    // unloaded (or, for a window that finishes them, once they have ended) or goes: none of them
    // runs on it after that.
    base::RequestChains& chains() { return m_chains; }
    const base::RequestChains& chains() const { return m_chains; }
    void setChainsAtUnload(ChainsAtUnload what) { m_chainsAtUnload = what; }

    void setPlacement(Placement placement) { m_placement = placement; }
    Placement placement() const { return m_placement; }

    // Whether Escape, pressed anywhere in the window that does not take it itself, closes the
    // window as its close box does (its own close runs: Close, Cancel or OK, as the window says).
    void setClosesOnEscape(bool closes) { m_closesOnEscape = closes; }
    bool closesOnEscape() const { return m_closesOnEscape; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class Forms;

    void placeOnFirstShow();

    platform::Services& m_services;
    Forms& m_forms;
    QString m_tag;
    Placement m_placement = Placement::Desktop;
    bool m_placed = false;
    bool m_closesOnEscape = false;
    // Set by the registry when it unloads the window.
    bool m_unloaded = false;
    ChainsAtUnload m_chainsAtUnload = ChainsAtUnload::End;
    // Asked to unload while its chains were under way: unloaded when they have ended.
    bool m_unloadWhenIdle = false;
    base::RequestChains m_chains;
};

}  // namespace ui
