// The match set-ups without their window: every step's command by GameTag, the checks before a
// run, and the typed values that would add a command.
#include "support/qt_printers.h"

#include <QSet>

#include <gtest/gtest.h>

#include "war_expectations.h"

#include "admin/model/war_setup.h"

#include <QHash>

namespace {

using admin::WarField;
using admin::WarMatch;

// The fields of a freshly loaded page, with a map picked and the password set.
QHash<WarField, QString> freshPage(WarMatch match) {
    // These ten values are common to both matches. Friendly fire is the one switch that is on,
    // which gives the "1" among the zeros of the expected commands.
    QHash<WarField, QString> fields = {
        {WarField::Map, "mp_toujane"},  {WarField::Password, "secret"},
        {WarField::Killcam, "0"},       {WarField::Freelook, "0"},
        {WarField::EnemySpectate, "0"}, {WarField::FriendlyFire, "1"},
        {WarField::DrawFriend, "0"},    {WarField::ForceRespawn, "0"},
        {WarField::FG42, "0"},          {WarField::Panzerfaust, "0"},
    };
    // The round fields exist for Search and Destroy alone. For Team Deathmatch they stay out of
    // the hash, and reading one gives an empty string.
    if (match == WarMatch::SearchAndDestroy) {
        fields.insert({{WarField::ScoreLimit, "10"},
                       {WarField::TimeLimit, "0"},
                       {WarField::RoundLimit, "10"},
                       {WarField::RoundLength, "4"},
                       {WarField::GracePeriod, "15"}});
    } else {
        fields.insert({{WarField::ScoreLimit, "0"}, {WarField::TimeLimit, "15"}});
    }
    return fields;
}

// Plays a whole sequence without a timer and returns its commands in order, so a case can compare
// the full list or pick one by index.
QStringList commands(WarMatch match, const QString& gameTag,
                     const QHash<WarField, QString>& fields) {
    const admin::WarSequence& sequence = admin::WarSequenceOf(match);
    // The lookup holds a reference to the caller's hash, which must outlive it. A field that is
    // not in the hash reads as an empty string.
    const admin::WarValues values = [&fields](WarField field) { return fields.value(field); };
    QStringList sent;
    // Steps count from 1, so the last one equals the number of steps; the command of step n lands
    // at index n - 1 of the result.
    for (int step = 1; step <= int(sequence.steps.size()); ++step) {
        sent.append(admin::WarStepCommand(sequence, step, gameTag, values, QStringLiteral("ReZ UV"),
                                          QStringLiteral("9.1")));
    }
    return sent;
}

// The whole lists are compared, so a command that is added, dropped or moved fails here as well as
// a wrong name or value.
TEST(WarSetup, EachSequenceByGameTag) {
    const struct {
        const char* gameTag;
        // The rows refer to the shared lists and do not copy them, which holds because those live
        // as long as the program.
        const QStringList& names;
    } rows[] = {
        {"cod", kCoDNames},
        {"coduo", kCoDNames},
        {"cod2", kCoD2Names},
        // The names follow "cod2" alone; any other tag takes the first two games' ones.
        {"noco", kCoDNames},
        {"COD2", kCoDNames},
    };
    for (const auto& row : rows) {
        const QString tag = QLatin1String(row.gameTag);
        EXPECT_EQ(commands(WarMatch::SearchAndDestroy, tag, freshPage(WarMatch::SearchAndDestroy)),
                  searchAndDestroy(row.names))
            << row.gameTag;
        EXPECT_EQ(commands(WarMatch::TeamDeathmatch, tag, freshPage(WarMatch::TeamDeathmatch)),
                  teamDeathmatch(row.names))
            << row.gameTag;
    }
    // Team Deathmatch has 21 steps, so 22 lies just past the end and must give an empty command.
    EXPECT_EQ(admin::WarStepCommand(admin::WarSequenceOf(WarMatch::TeamDeathmatch), 22, "cod", {},
                                    "ReZ UV", "9.1"),
              QString());
}

// Typed text goes into the command untouched: it is neither checked for being a number nor
// trimmed.
TEST(WarSetup, ValuesAreSentAsTyped) {
    QHash<WarField, QString> fields = freshPage(WarMatch::SearchAndDestroy);
    fields[WarField::ScoreLimit] = QStringLiteral("abc");
    fields[WarField::TimeLimit] = QStringLiteral(" 5 ");
    fields[WarField::Killcam] = QStringLiteral("1");
    const QStringList sent = commands(WarMatch::SearchAndDestroy, "cod", fields);
    // Index 0 is the say line and 1 the killcam. The common head takes 0 to 7, so the match's own
    // rules start at 8 with the score limit.
    EXPECT_EQ(sent[1], QStringLiteral("setkillcam 1"));
    EXPECT_EQ(sent[8], QStringLiteral("scr_sd_scorelimit abc"));
    // One of the two spaces separates name and value, the other was typed; the typed space at the
    // end is kept too.
    EXPECT_EQ(sent[9], QStringLiteral("scr_sd_timelimit  5 "));
}

// Each row empties a single field of a full page, so the message found can come from that field
// alone.
TEST(WarSetup, ChecksRunInTheirOrderAndOnlyForEmptiness) {
    const struct {
        WarMatch match;
        WarField emptied;
        const char* message;
    } rows[] = {
        {WarMatch::SearchAndDestroy, WarField::Map, "Select a map!"},
        {WarMatch::SearchAndDestroy, WarField::Password, "Set password!"},
        {WarMatch::SearchAndDestroy, WarField::ScoreLimit, "Set score limit!"},
        {WarMatch::SearchAndDestroy, WarField::TimeLimit, "Set time limit!"},
        {WarMatch::SearchAndDestroy, WarField::RoundLimit, "Set round limit!"},
        {WarMatch::SearchAndDestroy, WarField::RoundLength, "Set round length!"},
        {WarMatch::SearchAndDestroy, WarField::GracePeriod, "Set grace period!"},
        {WarMatch::TeamDeathmatch, WarField::Map, "Select a map!"},
        {WarMatch::TeamDeathmatch, WarField::Password, "Set password!"},
        {WarMatch::TeamDeathmatch, WarField::ScoreLimit, "Set score limit!"},
        {WarMatch::TeamDeathmatch, WarField::TimeLimit, "Set time limit!"},
    };
    for (const auto& row : rows) {
        QHash<WarField, QString> fields = freshPage(row.match);
        // The lookup reads the hash by reference, so the field cleared further down is seen
        // without building it again.
        const admin::WarValues values = [&fields](WarField field) { return fields.value(field); };
        const admin::WarSequence& sequence = admin::WarSequenceOf(row.match);
        // A page with every checked field filled gives null, which shows that the later failure
        // comes from the cleared field.
        EXPECT_EQ(admin::FirstEmptyField(sequence, values), nullptr);
        fields[row.emptied].clear();
        const admin::WarCheck* failed = admin::FirstEmptyField(sequence, values);
        // This has to stop the case, since the next line reads through the pointer.
        ASSERT_NE(failed, nullptr) << row.message;
        EXPECT_STREQ(failed->message, row.message);
    }
    // The map is looked at first, whatever else is empty.
    QHash<WarField, QString> empty;
    // With every field empty all the checks would fail, so the message returned shows which of
    // them runs first.
    const admin::WarCheck* first =
        admin::FirstEmptyField(admin::WarSequenceOf(WarMatch::SearchAndDestroy),
                               [&empty](WarField field) { return empty.value(field); });
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->message, "Select a map!");
}

// A semicolon, a line break, a carriage return or a quote inside a value is reported by the field
// that holds it, here the time limit.
TEST(WarSetup, ATypedValueThatWouldAddACommandIsFound) {
    for (const char* bad : {"pw;quit", "pw\nquit", "pw\"", "pw\r"}) {
        QHash<WarField, QString> fields = freshPage(WarMatch::TeamDeathmatch);
        fields[WarField::TimeLimit] = QLatin1String(bad);
        EXPECT_EQ(admin::FirstFieldBreakingCommand(
                      admin::WarSequenceOf(WarMatch::TeamDeathmatch),
                      [&fields](WarField field) { return fields.value(field); }),
                  WarField::TimeLimit)
            << bad;
    }
    QHash<WarField, QString> fields = freshPage(WarMatch::SearchAndDestroy);
    // Spaces, a colour code and an exclamation mark do not end a command, so such a password is
    // accepted.
    fields[WarField::Password] = QStringLiteral("pass word^1!");
    EXPECT_EQ(
        admin::FirstFieldBreakingCommand(admin::WarSequenceOf(WarMatch::SearchAndDestroy),
                                         [&fields](WarField field) { return fields.value(field); }),
        WarField::None);
}

TEST(WarSetup, MapListHoldsTheThreeGamesMapsWithTheirRepeats) {
    QStringList maps;
    for (const char* map : admin::WarCenterMaps())
        maps.append(QLatin1String(map));
    // The size is asserted before the fixed indexes below are read.
    ASSERT_EQ(maps.size(), 50);
    EXPECT_EQ(maps.first(), QStringLiteral("mp_bocage"));
    // Entries in the middle are pinned by position, so a map added or dropped before them is
    // noticed even if the total stays the same.
    EXPECT_EQ(maps[16], QStringLiteral("mp_arnhem"));
    EXPECT_EQ(maps[35], QStringLiteral("mp_breakout"));
    EXPECT_EQ(maps.last(), QStringLiteral("mp_rhine"));
    for (const char* twice :
         {"mp_brecourt", "mp_carentan", "mp_dawnville", "mp_railyard", "mp_harbor"})
        EXPECT_EQ(maps.count(QLatin1String(twice)), 2) << twice;
    // Five names stand twice, so 50 entries leave 45 different ones; together with the counts
    // above this rules out any other repeat.
    EXPECT_EQ(QSet<QString>(maps.begin(), maps.end()).size(), 45);
}

}  // namespace
