#pragma once
// The registry of windows: a window is loaded when it is first shown (or named), found by its
// name while loaded, and destroyed when unloaded; showing it again loads a new one.

#include "ui/form.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace ui {

class Forms {
public:
    using Factory = std::function<Form*(platform::Services&, Forms&)>;

    explicit Forms(platform::Services& services) : m_services(services) {}
    ~Forms();

    void registerForm(const QString& name, Factory factory);
    bool isRegistered(const QString& name) const { return m_factories.contains(name); }
    // Every registered name, sorted.
    QStringList registered() const;

    // The loaded window of that name, or null.
    Form* find(const QString& name) const;
    // The loaded window, loading it (construct, then Form_Load) when it is not; null for a
    // name that is not registered.
    Form* load(const QString& name);
    // Loads and shows the window; a modal window blocks the other windows of the program but
    // not the caller. Returns null for a name that is not registered (then nothing happens).
    Form* show(const QString& name, bool modal = false);
    void hide(const QString& name);
    // Destroys the window (later, when the event loop runs: a handler of it may still be
    // running; while a box is open, after the box has answered). A window whose chains finish
    // (ChainsAtUnload::Finish) and are under way is only hidden, and unloaded when they end.
    void unload(const QString& name);

    template <typename T>
    T* find(const QString& name) const {
        return dynamic_cast<T*>(find(name));
    }

private:
    platform::Services& m_services;
    QHash<QString, Factory> m_factories;
    QHash<QString, QPointer<Form>> m_loaded;
    // Unloaded while a box was open, to go when it has answered (or with the registry).
    QList<QPointer<Form>> m_unloading;
};

}  // namespace ui
