#pragma once
// Global keys on a Wayland desktop, through the desktop portal's GlobalShortcuts interface
// (org.freedesktop.portal.GlobalShortcuts on the session bus) where the session offers it. The
// compositor, not the program, decides which keys trigger a shortcut: each combination is bound
// with its keys as the preferred trigger, and an activation of a combination not taken (given
// back) is ignored, as the portal cannot unbind one.

#include "global_keys.h"

#include <QDBusConnection>
#include <QObject>
#include <QSet>
#include <QVariantMap>

#include <vector>

class QDBusObjectPath;

namespace platform {

class PortalGlobalKeys : public QObject, public GlobalKeys {
    Q_OBJECT

public:
    // Asks the session's portal, for at most a second, whether it offers global shortcuts; then
    // opens a session with it, without waiting.
    explicit PortalGlobalKeys(const QDBusConnection& bus = QDBusConnection::sessionBus());

    bool available() const override { return m_available; }
    Grab grab(const KeyCombo& combo) override;
    void release(const KeyCombo& combo) override;

    // What the portal is told of a combination: its shortcut's id ("ctrl+KP_Add") and its
    // preferred trigger in the form the portal's shortcuts take ("CTRL+KP_Add").
    static QString shortcutId(const KeyCombo& combo);
    static QString preferredTrigger(const KeyCombo& combo);

private:
    // D-Bus signals reach a receiver only through its slots, by name.
    Q_SLOT void onSessionResponse(uint response, const QVariantMap& results);
    Q_SLOT void onBindResponse(uint response, const QVariantMap& results);
    Q_SLOT void onActivated(const QDBusObjectPath& session, const QString& id, qulonglong timestamp,
                            const QVariantMap& options);
    Q_SLOT void onDeactivated(const QDBusObjectPath& session, const QString& id,
                              qulonglong timestamp, const QVariantMap& options);

    // The request object the portal will answer on for a call made with this token.
    QString requestPath(const QString& token) const;
    QString nextToken();
    void bindSoon();
    void bind();
    void activated(const QString& id, bool down);

    QDBusConnection m_bus;
    bool m_available = false;
    QString m_session;
    int m_tokens = 0;
    bool m_bindQueued = false;
    // Every combination ever asked for (bound), and those taken now.
    std::vector<KeyCombo> m_bound;
    std::vector<KeyCombo> m_taken;
};

}  // namespace platform
