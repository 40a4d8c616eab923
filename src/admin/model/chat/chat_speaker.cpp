/*
 * Settles who spoke by trying the listed names at the place where the line's layout puts one.
 * SpeakerOf runs FitOf over the line as it came and, if nothing fits, over the line and names
 * without colour codes; SpeakerOfFit then refuses a tie. ChatBoxText takes that result, or its
 * absence, and picks how far the line can be split for display. A Fit only points into the player
 * list and the line, so both must live until SpeakerOfFit has copied from them.
 */
#include "chat_speaker.h"

#include "admin/model/chat/chat_log.h"
#include "admin/model/kick_actions.h"

#include "base/transport/rcon_text.h"

#include <algorithm>

namespace admin::chat {

namespace {

struct Fit {
    const StatusPlayer* found = nullptr;
    qsizetype longest = 0;
    bool twice = false;
    QStringView text;
};

// The longest listed name, as nameOf gives it, at the line's name place and followed by NameEnd.
template <typename NameOf>
Fit FitOf(QStringView line, const QString& gameTag, const QList<StatusPlayer>& players,
          NameOf nameOf) {
    const QStringView rest = line.mid(NameStart(line, gameTag));
    const QStringView end = NameEnd(gameTag);
    Fit fit;
    for (const StatusPlayer& player : players) {
        const QString name = nameOf(player);
        // Shorter names than the best so far are skipped, equal ones are let through so that a tie
        // is noticed.
        if (name.isEmpty() || name.size() < fit.longest || !rest.startsWith(name) ||
            !rest.mid(name.size()).startsWith(end))
            continue;
        // The length starts at 0 and empty names are skipped, so the first fit is never a tie. For
        // "Raúlúhi" the name "Ra" fits with length 2, then "Raúl" with 4 replaces it and clears
        // any tie among shorter names; the text is "hi".
        fit.twice = name.size() == fit.longest;
        if (!fit.twice)
            fit.found = &player;
        fit.longest = name.size();
    }
    if (fit.found)
        fit.text = rest.mid(fit.longest + end.size());
    return fit;
}

std::optional<Speaker> SpeakerOfFit(const Fit& fit) {
    if (!fit.found || fit.twice)
        return std::nullopt;
    return Speaker{*fit.found, base::StripColorCodes(fit.text.toString())};
}

}  // namespace

std::optional<Speaker> SpeakerOf(QStringView line, const QString& gameTag,
                                 const QList<StatusPlayer>& players) {
    const Fit raw = FitOf(line, gameTag, players,
                          [](const StatusPlayer& player) { return ListedName(player.name); });
    // A tie among the raw names also ends here with no speaker, without trying the names stripped
    // of colours, where even more rows could look alike.
    if (raw.found)
        return SpeakerOfFit(raw);
    // Held in a variable because the Fit's text is a view into it.
    const QString plain = base::StripColorCodes(line.toString());
    return SpeakerOfFit(FitOf(plain, gameTag, players, [](const StatusPlayer& player) {
        return base::StripColorCodes(player.name);
    }));
}

bool IsListed(QStringView name, const QList<StatusPlayer>& players) {
    const auto any = [&](auto nameOf, QStringView wanted) {
        return std::any_of(players.begin(), players.end(),
                           [&](const StatusPlayer& player) { return nameOf(player) == wanted; });
    };
    if (any([](const StatusPlayer& player) { return ListedName(player.name); }, name))
        return true;
    // The stripped name is a temporary that lives until this call returns, long enough for the
    // view on it.
    return any([](const StatusPlayer& player) { return base::StripColorCodes(player.name); },
               base::StripColorCodes(name.toString()));
}

QString ChatBoxText(QStringView line, const QString& gameTag,
                    const std::optional<Speaker>& speaker) {
    if (speaker)
        return ChatBoxLine(line, gameTag, base::StripColorCodes(speaker->player.name),
                           speaker->text);
    switch (NameEndPlaces(line, gameTag)) {
        case 0:
            return ShownChatLine(line.toString(), gameTag);
        case 1: {
            const ChatFields fields = FieldsOf(line, gameTag);
            return ChatBoxLine(line, gameTag, fields.name, fields.text);
        }
        default:
            // With "Raúlúhi" and no listed name that fits, the box shows "(name unsure) Ra: l:
            // hi", each marker being a possible end of the name.
            return kUnsureMark.toString() + ShownChatLine(line.toString(), gameTag);
    }
}

}  // namespace admin::chat
