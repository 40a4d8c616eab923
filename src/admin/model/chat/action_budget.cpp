/*
 * Limits automatic warnings, kicks and bans by counting those let through within sliding time
 * windows. A take call first forgets what has aged out, then tests the player's own bound before
 * the overall one, and records the action only when both allow it. A refusal therefore leaves no
 * trace and does not lengthen the wait. HeldBackLine turns a refusal into console text.
 */
#include "action_budget.h"

#include <algorithm>

namespace admin::chat {

namespace {

constexpr std::int64_t kMinuteMs = 60 * 1000;

}  // namespace

void ActionBudget::forget(std::int64_t nowMs) {
    // New entries go to the back, so with times that do not run backwards the scan may stop at the
    // first one younger than 60000 ms.
    for (std::deque<Taken>* taken : {&m_warnings, &m_drops}) {
        while (!taken->empty() && nowMs - taken->front().atMs >= kMinuteMs)
            taken->pop_front();
    }
    m_lastDrop.removeIf([nowMs](const QHash<QString, std::int64_t>::iterator& it) {
        return nowMs - it.value() >= kDropPerPlayerMs;
    });
}

ActionBudget::Verdict ActionBudget::take(Action action, const QString& player, std::int64_t nowMs) {
    forget(nowMs);
    if (action == Action::Warn) {
        // Warnings at 0, 10000 and 20000 ms hold back a player's fourth at 30000; at 60000 the
        // first has been forgotten and the next may go.
        const auto own = std::count_if(m_warnings.begin(), m_warnings.end(),
                                       [&](const Taken& t) { return t.player == player; });
        if (own >= kWarningsPerPlayerPerMinute)
            return Verdict::PlayerBound;
        if (m_warnings.size() >= std::size_t(kWarningsPerMinute))
            return Verdict::OverallBound;
        m_warnings.push_back({nowMs, player});
        return Verdict::Go;
    }
    if (m_lastDrop.contains(player))
        return Verdict::PlayerBound;
    if (m_drops.size() >= std::size_t(kDropsPerMinute))
        return Verdict::OverallBound;
    m_drops.push_back({nowMs, player});
    // m_drops loses its entry after a minute, while this one blocks the player for ten, whether
    // the next action is a kick or a ban.
    m_lastDrop.insert(player, nowMs);
    return Verdict::Go;
}

QString HeldBackLine(Action action, WordList list, const QString& name, const QString& word,
                     ActionBudget::Verdict verdict) {
    const char* what = action == Action::Warn   ? "warning"
                       : action == Action::Kick ? "kick"
                                                : "temporary ban";
    const QString why = list == WordList::BadWords ? QStringLiteral(" for using ")
                                                   : QStringLiteral(" for advertising ");
    QString bound;
    if (action == Action::Warn) {
        bound = verdict == ActionBudget::Verdict::PlayerBound
                    ? QStringLiteral("at most %1 automatic warnings of a player a minute")
                          .arg(ActionBudget::kWarningsPerPlayerPerMinute)
                    : QStringLiteral("at most %1 automatic warnings a minute")
                          .arg(ActionBudget::kWarningsPerMinute);
    } else {
        bound = verdict == ActionBudget::Verdict::PlayerBound
                    ? QStringLiteral("one automatic kick or ban of a player in %1 minutes")
                          .arg(ActionBudget::kDropPerPlayerMs / kMinuteMs)
                    : QStringLiteral("at most %1 automatic kicks and bans a minute")
                          .arg(ActionBudget::kDropsPerMinute);
    }
    // One arg call fills all five places in a single pass, so a name or word that holds %1 is not
    // itself replaced.
    return QStringLiteral("Chat monitor: the %1 of %2%3%4 was held back (%5)")
        .arg(QLatin1String(what), name, why, word, bound);
}

}  // namespace admin::chat
