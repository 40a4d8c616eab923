/*
 * Takes the global key combinations from the desktop and turns each press into an action on the
 * main window, the server or the ingame menu. m_rows runs parallel to ShortcutRows(): the same
 * index gives a combination and its state. switched() grabs or releases the rows and reports the
 * outcome through the link; onKey() then filters presses and passes them to act(). Escape is kept
 * apart from the rows, as it is held only while the ingame window is open and the keys are on. A
 * shared flag, m_alive, tells callbacks and waiting actions whether the object still exists.
 */
#include "global_shortcuts.h"

#include "desktop/keys/keys_texts.h"
#include "desktop/keys/shortkey_say.h"

#include "base/transport/rcon_transport.h"
#include "base/transport/typed_value.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/services.h"

#include <QLocale>
#include <QRegularExpression>

namespace desktop {

namespace {

constexpr platform::KeyCombo kEscape{platform::NoModifier, platform::Key::Escape};

// Only the two keys that switch the others on and off are held while the keys are off: every
// other combination belongs to the program that has the focus until the admin switches them on.
bool heldWhileOff(const ShortcutRow& row) {
    return row.action == ShortcutAction::SwitchOn || row.action == ShortcutAction::SwitchOff;
}

}  // namespace

GlobalShortcuts::GlobalShortcuts(platform::Services& services, platform::GlobalKeys& keys,
                                 KeysLink& link)
    : m_services(services), m_keys(keys), m_link(link), m_rows(ShortcutRows().size()) {
    m_keys.setHandler([this](const platform::KeyCombo& combo, bool down) { onKey(combo, down); });
}

GlobalShortcuts::~GlobalShortcuts() {
    *m_alive = false;
    // The handler goes first, so that no key event reaches this object while its combinations are
    // being released.
    m_keys.setHandler({});
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        take(i, false);
    if (m_escapeTaken)
        m_keys.release(kEscape);
}

void GlobalShortcuts::switched(bool on) {
    m_on = on;
    const auto rows = ShortcutRows();
    // Every row is visited in both directions. A row that another program held is not marked as
    // taken, so the next call that wants it tries the grab again.
    for (std::size_t i = 0; i < rows.size(); ++i)
        take(i, heldWhileOff(rows[i]) || on);
    // If the ingame window is open, switching off gives Escape back and switching on takes it
    // again.
    takeEscape(on && m_ingame);
    showState();
}

void GlobalShortcuts::takeEscape(bool wanted) {
    if (wanted && !m_escapeTaken) {
        m_escapeTaken = m_keys.grab(kEscape) == platform::GlobalKeys::Grab::Taken;
    } else if (!wanted && m_escapeTaken) {
        m_keys.release(kEscape);
        m_escapeTaken = false;
        // The key may still be down when it is given back, and its release may then not arrive
        // here. Without the reset, the next Escape would pass for a repeat.
        m_escapeDown = false;
    }
}

void GlobalShortcuts::take(std::size_t row, bool wanted) {
    RowState& state = m_rows[row];
    const platform::KeyCombo& combo = ShortcutRows()[row].combo;
    if (!wanted) {
        if (state.taken)
            m_keys.release(combo);
        // This also forgets heldElsewhere, so after switching off the tooltip names at most the
        // two switch keys.
        state = {};
        return;
    }
    if (state.taken)
        return;
    const platform::GlobalKeys::Grab grab = m_keys.grab(combo);
    state.taken = grab == platform::GlobalKeys::Grab::Taken;
    state.heldElsewhere = grab == platform::GlobalKeys::Grab::HeldElsewhere;
}

QStringList GlobalShortcuts::heldElsewhere() const {
    QStringList combos;
    const auto rows = ShortcutRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (m_rows[i].heldElsewhere)
            combos << platform::KeyComboText(rows[i].combo);
    }
    return combos;
}

void GlobalShortcuts::showState() {
    const platform::ProgramFolder& folder = m_services.folder;
    if (!m_keys.available()) {
        m_link.setStateText(lang::Tr(folder, texts::kUnavailable));
        m_link.setStateToolTip(lang::Tr(folder, texts::kUnavailableTip));
        return;
    }
    const QStringList elsewhere = heldElsewhere();
    QStringList tips;
    // Only here does this class set the state text for working keys; with another reach just the
    // tooltip is updated.
    if (m_keys.reach() == platform::GlobalKeys::Reach::XProgramsOnly) {
        m_link.setStateText(lang::Tr(folder, m_on ? texts::kEnabledXOnly : texts::kDisabledXOnly));
        tips << lang::Tr(folder, texts::kXOnlyTip);
    }
    if (!elsewhere.isEmpty())
        tips << lang::Tr(folder, texts::kHeldElsewhereTip).arg(elsewhere.join(QLatin1String(", ")));
    // Set even when there are no tips, so that an earlier hint does not stay behind.
    m_link.setStateToolTip(tips.join(u'\n'));
}

void GlobalShortcuts::onKey(const platform::KeyCombo& combo, bool down) {
    // A press counts only without modifiers, but a release counts with whatever is held, so
    // m_escapeDown cannot stick when Ctrl went down in between.
    if (combo == kEscape || (!down && combo.key == platform::Key::Escape))
        escape(down);
    const auto rows = ShortcutRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        RowState& state = m_rows[i];
        if (!down) {
            // The key came up, whatever modifiers are still held.
            if (rows[i].combo.key == combo.key)
                state.down = false;
            continue;
        }
        if (rows[i].combo != combo || !state.taken)
            continue;
        // An auto-repeat of a key held down.
        if (state.down)
            return;
        // Marked before the checks below, so a press they refuse is not tried again by its own
        // repeats.
        state.down = true;
        // An action may wait and let key events in meanwhile; a second press of the same
        // combination is dropped until the first has finished.
        if (state.running)
            return;
        if (rows[i].gated && !m_link.switchedOn())
            return;
        // A copy of the pointer keeps the flag readable after the object is gone. If it is false,
        // neither state nor m_rows may be touched.
        const std::shared_ptr<bool> alive = m_alive;
        state.running = true;
        act(rows[i]);
        // The action's wait may have outlived us (the program ended meanwhile).
        if (*alive)
            m_rows[i].running = false;
        return;
    }
}

void GlobalShortcuts::act(const ShortcutRow& row) {
    base::RconTransport& transport = m_link.transport();
    switch (row.action) {
        case ShortcutAction::SwitchOn:
            m_link.EnableShortcutKeys();
            return;
        case ShortcutAction::SwitchOff:
            m_link.DisableShortcutKeys();
            return;
        case ShortcutAction::ShowMainWindow:
            hideOrShow(false);
            return;
        case ShortcutAction::HideMainWindow:
            hideOrShow(true);
            return;
        case ShortcutAction::Command: {
            const QString command = RowCommand(row, m_link.gameTag());
            if (row.announcement)
                transport.SendCommandWithMessage(command, QLatin1String(row.announcement));
            else
                transport.SendCommand(command);
            return;
        }
        case ShortcutAction::SayTime:
            transport.SendCommand(QLatin1String("say ^7") + m_link.shortName() + u' ' +
                                  m_link.version() + QLatin1String(" ^4|| ^7Current time is ^4") +
                                  currentTime());
            return;
        case ShortcutAction::Promote:
            transport.SendCommand(QLatin1String("say ^4|| ^7This server is using ^4ReZ "
                                                "Uvelvane^7!!! ^4|| ^7Made by ^4Brindlejack ||^7 "
                                                "Check ^4") +
                                  m_link.website() + QLatin1String(" ^4||"));
            return;
        case ShortcutAction::Say:
            say(row);
            return;
        case ShortcutAction::ShowIngame:
            showIngame();
            return;
    }
}

void GlobalShortcuts::say(const ShortcutRow& row) {
    const QString text = ReadShortkeySay(m_services.folder, row.say);
    // The stored text goes out as it stands, unless it would end the say command and run the
    // rest as a command of its own (a file edited by hand).
    if (base::CheckTypedValue(text, false) != base::TypedValueProblem::None) {
        const platform::ProgramFolder& folder = m_services.folder;
        m_services.dialogs->messageBox(
            lang::Tr(folder, texts::kSayBreaksCommand).arg(platform::KeyComboText(row.combo)),
            lang::Tr(folder, texts::kSayTitle), platform::MsgIcon::Exclamation,
            platform::MsgButtons::Ok);
        return;
    }
    m_link.transport().SendCommand(QLatin1String("Say ") + text);
}

QString GlobalShortcuts::currentTime() const {
    // The desktop's long time format, without a time zone.
    const QLocale locale = QLocale::system();
    QString format = locale.timeFormat(QLocale::LongFormat);
    // "HH:mm:ss t" becomes "HH:mm:ss". Where the zone stands in front, the trim below removes the
    // blank left behind.
    format.remove(QRegularExpression(QStringLiteral("\\s*t+")));
    return locale.toString(m_services.clock->wallClock().time(), format.trimmed());
}

void GlobalShortcuts::hideOrShow(bool hide) {
    // Unlike the tray's own item, showing leaves a minimised window minimised.
    if (hide)
        HideMainWindow(m_link, m_services.folder);
    else
        ShowMainWindow(m_link, m_services.folder, false);
}

void GlobalShortcuts::showIngame() {
    QWidget* window = m_link.showIngame();
    // The same window again must not get a second destroyed connection.
    if (!window || window == m_ingame)
        return;
    m_ingame = window;
    // Escape, pressed anywhere, closes it: taken while it is open and the keys are on.
    takeEscape(m_on);
    // The connection belongs to the window, which may outlive this object, so the flag is checked
    // before any member is used.
    QObject::connect(window, &QObject::destroyed, window, [this, alive = m_alive] {
        if (*alive)
            takeEscape(false);
    });
}

void GlobalShortcuts::escape(bool down) {
    if (!down) {
        m_escapeDown = false;
        return;
    }
    // One press closes one window: repeats are ignored until the key has come up.
    if (m_escapeDown || !m_ingame)
        return;
    m_escapeDown = true;
    m_link.closeIngame();
}

}  // namespace desktop
