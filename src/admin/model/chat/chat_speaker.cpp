#include "chat_speaker.h"

#include "admin/model/chat/chat_log.h"

#include "base/transport/rcon_text.h"

namespace admin::chat {

std::optional<Speaker> SpeakerOf(QStringView line, const QString& gameTag,
                                 const QList<StatusPlayer>& players) {
    const QStringView rest = line.mid(NameStart(line, gameTag));
    const QStringView end = NameEnd(gameTag);
    const StatusPlayer* found = nullptr;
    qsizetype longest = 0;
    bool twice = false;
    for (const StatusPlayer& player : players) {
        const QString name = base::StripColorCodes(player.name);
        if (name.isEmpty() || name.size() < longest || !rest.startsWith(name) ||
            !rest.mid(name.size()).startsWith(end))
            continue;
        twice = name.size() == longest;
        if (!twice)
            found = &player;
        longest = name.size();
    }
    if (!found || twice)
        return std::nullopt;
    return Speaker{*found, rest.mid(longest + end.size()).toString()};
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
            return kUnsureMark.toString() + ShownChatLine(line.toString(), gameTag);
    }
}

}  // namespace admin::chat
