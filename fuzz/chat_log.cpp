// The UCON client's chat log, which holds whatever the server's players typed, and what the chat
// monitor builds from it. Properties: any log reads without fault; every record is one line of
// the log; the records of a log our client wrote are its datagrams, one each; every warning and
// welcome built from a record is one command; a record settles on a listed player only when that
// player's name begins it (as listed, or both without colours), and the kick or ban of that player
// is one command by client number.
#include "fuzz_support.h"

#include "admin/model/chat/chat_actions.h"
#include "admin/model/chat/chat_log.h"
#include "admin/model/chat/chat_speaker.h"
#include "admin/model/kick_actions.h"
#include "base/transport/rcon_text.h"
#include "ucon/ucon_stream.h"

namespace {

using namespace admin::chat;

const char* const kGames[] = {"cod", "coduo", "cod2", "cod4"};
// Whose say lines and commands an input builds: a record's depend on that record alone, so more
// records cover nothing more, and building all of them for each of a long log's records made the
// target slow.
constexpr int kCheckedRecords = 4;

// One game's reading of a record: the input chooses which.
void checkRecord(const QString& record, const char* game) {
    const Signature signature{QStringLiteral("ReZ UV"), QStringLiteral("9.1")};
    const ChatFields fields = FieldsOf(record, QLatin1String(game));
    const QString word = fields.text.left(8);
    for (const QString& line : {WarningLine(signature, WordList::BadWords, word, fields.name),
                                WarningLine(signature, WordList::Advertising, word, fields.name),
                                WelcomeLine(signature, JoinName(record))}) {
        fuzz::require(fuzz::commandsIn(line) == 1, "a say line is one command", line);
    }
    admin::StatusPlayer player;
    player.num = QStringLiteral("0");
    player.name = fields.name;
    const std::optional<Speaker> speaker = SpeakerOf(record, QLatin1String(game), {player});
    if (!speaker)
        return;
    // The name as the server lists it begins the line, or else the name without its colours
    // begins the line without them.
    const QString plain = base::StripColorCodes(record);
    fuzz::require(record.mid(NameStart(record, QLatin1String(game)))
                          .startsWith(admin::ListedName(fields.name)) ||
                      plain.mid(NameStart(plain, QLatin1String(game)))
                          .startsWith(base::StripColorCodes(fields.name)),
                  "a line settles on a player whose name begins it", record);
    for (Action action : {Action::Kick, Action::Ban}) {
        const std::optional<QString> command = DropCommand(action, speaker->player);
        fuzz::require(command && fuzz::commandsIn(*command) == 1 &&
                          command->endsWith(QStringLiteral("\"0\"")),
                      "a kick or ban is one command by client number", command.value_or(QString()));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    QByteArray written;
    QStringList datagrams;
    for (int n = input.ConsumeIntegralInRange<int>(0, 6); n > 0; --n) {
        const std::string bytes = input.ConsumeRandomLengthString(120);
        const QByteArray datagram(bytes.data(), qsizetype(bytes.size()));
        const QByteArray record = ucon::UconLogRecord(datagram);
        written += record;
        if (!record.isEmpty())
            datagrams << platform::fromAnsi(record.mid(2, record.size() - 4));
    }
    fuzz::require(LogRecords(platform::fromAnsi(written)) == datagrams,
                  "the records of our client's log are its datagrams", datagrams.join(u'|'));

    const char* const game = kGames[input.ConsumeIntegralInRange<int>(0, 3)];
    int checked = 0;
    for (const QString& record : LogRecords(fuzz::rest(input))) {
        fuzz::require(!record.isEmpty() && !record.contains(u'\n'),
                      "a record is one non-empty line", record);
        if (checked++ < kCheckedRecords)
            checkRecord(record, game);
    }
    return 0;
}
