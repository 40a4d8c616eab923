/*
 * Turns key combinations into shortcuts of the desktop portal and its signals back into key
 * reports. The constructor asks for the interface's version and requests a session, whose handle
 * arrives later in onSessionResponse. Meanwhile grab() already accepts combinations, and bind()
 * sends them once both a session and a combination exist. m_bound holds what the portal is told
 * and only grows, while m_taken holds what is reported now, so release() touches m_taken alone.
 * The id from shortcutId() links the two directions: bind() sends it and activated() looks it up
 * again.
 */
#include "portal_global_keys.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QDebug>
#include <QMetaObject>

#include <algorithm>

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
constexpr int kAskMs = 1000;

// One entry of BindShortcuts' a(sa{sv}).
struct PortalShortcut {
    QString id;
    QVariantMap properties;
};

// Field order and nesting must give the D-Bus signature (sa{sv}), and the reading operator below
// must mirror it.
QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut) {
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut) {
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

}  // namespace

Q_DECLARE_METATYPE(PortalShortcut)

namespace platform {

namespace {

// The order is fixed whatever order the bits were set in, so one combination has one id: Ctrl with
// Shift gives "ctrl+shift+", or "CTRL+SHIFT+" when upper is set.
QString modifiersText(unsigned modifiers, bool upper) {
    QString text;
    if (modifiers & Ctrl)
        text += upper ? QLatin1String("CTRL+") : QLatin1String("ctrl+");
    if (modifiers & Alt)
        text += upper ? QLatin1String("ALT+") : QLatin1String("alt+");
    if (modifiers & Shift)
        text += upper ? QLatin1String("SHIFT+") : QLatin1String("shift+");
    return text;
}

bool contains(const std::vector<KeyCombo>& combos, const KeyCombo& combo) {
    return std::find(combos.begin(), combos.end(), combo) != combos.end();
}

}  // namespace

QString PortalGlobalKeys::shortcutId(const KeyCombo& combo) {
    return modifiersText(combo.modifiers, false) + QLatin1String(KeySymName(combo.key));
}

QString PortalGlobalKeys::preferredTrigger(const KeyCombo& combo) {
    return modifiersText(combo.modifiers, true) + QLatin1String(KeySymName(combo.key));
}

PortalGlobalKeys::PortalGlobalKeys(const QDBusConnection& bus) : m_bus(bus) {
    // Qt can marshal the entry and its list only once both are registered, so this comes before
    // any bind().
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
    if (!m_bus.isConnected())
        return;
    QDBusMessage ask = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    ask << kInterface << QStringLiteral("version");
    // Asked once, at the start, where no window waits yet; a portal without the interface
    // answers with an error at once.
    const QDBusMessage version = m_bus.call(ask, QDBus::Block, kAskMs);
    // True from here on, before a session exists, so that early grabs are accepted and wait in
    // m_bound.
    m_available = version.type() == QDBusMessage::ReplyMessage;
    if (!m_available)
        return;
    const QString token = nextToken();
    // Listening starts before the call goes out, or a quick answer could be missed. The path can
    // be worked out beforehand because the token is ours.
    m_bus.connect(kService, requestPath(token), kRequest, QStringLiteral("Response"), this,
                  SLOT(onSessionResponse(uint, QVariantMap)));
    QDBusMessage create = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                         QStringLiteral("CreateSession"));
    create << QVariantMap{{QStringLiteral("handle_token"), token},
                          {QStringLiteral("session_handle_token"), nextToken()}};
    m_bus.asyncCall(create);
}

QString PortalGlobalKeys::nextToken() {
    // Counted up first, so the constructor's request gets rezuv1 and its session rezuv2, and each
    // bind() a fresh one.
    return QStringLiteral("rezuv%1").arg(++m_tokens);
}

QString PortalGlobalKeys::requestPath(const QString& token) const {
    // The portal names its request objects after the caller's unique name.
    QString sender = m_bus.baseService();
    // A unique name such as ":1.42" becomes "1_42", giving
    // /org/freedesktop/portal/desktop/request/1_42/rezuv1 for the first token.
    sender.remove(u':').replace(u'.', u'_');
    return kPath + QStringLiteral("/request/") + sender + u'/' + token;
}

void PortalGlobalKeys::onSessionResponse(uint response, const QVariantMap& results) {
    // Anything but 0 means that no session was granted, and later grabs then answer Unavailable.
    if (response != 0) {
        m_available = false;
        return;
    }
    m_session = results.value(QStringLiteral("session_handle")).toString();
    // Connected from the event loop, once the session is there: made in the constructor, these
    // two connections were refused (the requests' answers, connected there too, still came).
    const bool heard =
        m_bus.connect(kService, kPath, kInterface, QStringLiteral("Activated"), this,
                      SLOT(onActivated(QDBusObjectPath, QString, qulonglong, QVariantMap))) &&
        m_bus.connect(kService, kPath, kInterface, QStringLiteral("Deactivated"), this,
                      SLOT(onDeactivated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
    if (!heard) {
        qWarning("The desktop portal's global shortcuts cannot be listened to.");
        m_available = false;
        return;
    }
    // Binds what was grabbed while the session was still being opened; bindSoon() had dropped
    // those binds for want of a session.
    if (!m_bound.empty())
        bind();
}

void PortalGlobalKeys::onBindResponse(uint, const QVariantMap&) {
    // What the admin or the compositor chose shows in what is activated; nothing to keep.
}

GlobalKeys::Grab PortalGlobalKeys::grab(const KeyCombo& combo) {
    if (!m_available)
        return Grab::Unavailable;
    if (!contains(m_taken, combo))
        m_taken.push_back(combo);
    // A combination taken again after release() is still bound, so it only rejoins m_taken and the
    // portal is not asked again.
    if (!contains(m_bound, combo)) {
        m_bound.push_back(combo);
        bindSoon();
    }
    return Grab::Taken;
}

void PortalGlobalKeys::release(const KeyCombo& combo) {
    // It stays in m_bound, so later binds still include it. If given back while held down, its
    // key-up is no longer reported.
    m_taken.erase(std::remove(m_taken.begin(), m_taken.end(), combo), m_taken.end());
}

void PortalGlobalKeys::bindSoon() {
    // The combinations of one switch go to the portal in one call: one question to the admin.
    if (m_bindQueued)
        return;
    m_bindQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before binding, so that a later grab can queue another call.
            m_bindQueued = false;
            // With no session yet nothing is lost: the combinations stay in m_bound for
            // onSessionResponse().
            if (!m_session.isEmpty())
                bind();
        },
        Qt::QueuedConnection);
}

void PortalGlobalKeys::bind() {
    QList<PortalShortcut> shortcuts;
    // Sends the whole list each time, not just the new combinations.
    for (const KeyCombo& combo : m_bound) {
        shortcuts.append({shortcutId(combo),
                          {{QStringLiteral("description"), KeyComboText(combo)},
                           {QStringLiteral("preferred_trigger"), preferredTrigger(combo)}}});
    }
    const QString token = nextToken();
    m_bus.connect(kService, requestPath(token), kRequest, QStringLiteral("Response"), this,
                  SLOT(onBindResponse(uint, QVariantMap)));
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                       QStringLiteral("BindShortcuts"));
    call << QVariant::fromValue(QDBusObjectPath(m_session)) << QVariant::fromValue(shortcuts)
         << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
    m_bus.asyncCall(call);
}

void PortalGlobalKeys::onActivated(const QDBusObjectPath& session, const QString& id, qulonglong,
                                   const QVariantMap&) {
    // The signals are heard for the portal's whole object, so those of other sessions are dropped
    // here.
    if (session.path() == m_session)
        activated(id, true);
}

void PortalGlobalKeys::onDeactivated(const QDBusObjectPath& session, const QString& id, qulonglong,
                                     const QVariantMap&) {
    if (session.path() == m_session)
        activated(id, false);
}

void PortalGlobalKeys::activated(const QString& id, bool down) {
    for (const KeyCombo& combo : m_taken) {
        if (shortcutId(combo) == id) {
            // Returning at once keeps the loop from going on over m_taken after the report has
            // run.
            report(combo, down);
            return;
        }
    }
}

}  // namespace platform
