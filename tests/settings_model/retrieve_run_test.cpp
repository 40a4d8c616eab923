// The read-back's step machine on virtual time, without a window: when each query and parse
// comes, where a run ends, and the short run of the general window.
#include "settings/model/retrieve_run.h"

#include "platform/sim_clock.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using settings::ReadBackRow;
using settings::ReadBackRule;
using settings::RetrieveRun;

// Rows named q1, q2, ... so that the log shows which row each step took.
std::vector<QByteArray> namesFor(int n) {
    std::vector<QByteArray> names;
    for (int i = 1; i <= n; ++i)
        names.push_back("q" + QByteArray::number(i));
    return names;
}

std::vector<ReadBackRow> rowsNamed(const std::vector<QByteArray>& names) {
    std::vector<ReadBackRow> rows;
    for (const QByteArray& name : names)
        rows.push_back({name.constData(), ReadBackRule::Text, {}});
    return rows;
}

struct Machine {
    Machine(int rows, int shortRunQueries)
        : names(namesFor(rows)),
          table(rowsNamed(names)),
          run(timer, table, shortRunQueries,
              {.query = [this](const ReadBackRow& r) { log("query", r); },
               .parse = [this](const ReadBackRow& r) { log("parse", r); },
               .shortRunGame = [this] { return shortGame; },
               .stepShown = [this](int step) { shown = step; },
               .end = [this] { events << QStringLiteral("end@%1").arg(clock.nowMs()); }}) {}

    void log(const char* what, const ReadBackRow& row) {
        events << QStringLiteral("%1 %2@%3").arg(what, row.query).arg(clock.nowMs());
        if (onQuery && QByteArray(what) == "query")
            onQuery();
    }

    platform::SimClock clock;
    platform::Timer timer{clock};
    std::vector<QByteArray> names;
    std::vector<ReadBackRow> table;
    RetrieveRun run;
    bool shortGame = false;
    int shown = -1;
    QStringList events;
    std::function<void()> onQuery;
};

TEST(RetrieveRun, QueriesOnOddStepsParsesOnEvenAndEndsAfterTheLastRow) {
    Machine m(2, 0);
    m.run.begin();
    EXPECT_EQ(m.run.lastStep(), 5);
    EXPECT_EQ(m.shown, 0);
    m.clock.advance(2000);
    EXPECT_EQ(m.events, QStringList({"query q1@300", "parse q1@600", "query q2@900",
                                     "parse q2@1200", "end@1500"}));
    EXPECT_FALSE(m.run.running());
    EXPECT_FALSE(m.timer.enabled());
    EXPECT_EQ(m.shown, 0);

    // A second run starts again at step 1.
    m.events.clear();
    m.run.begin();
    m.clock.advance(300);
    EXPECT_EQ(m.events, QStringList({"query q1@2300"}));
    EXPECT_EQ(m.run.step(), 1);
}

TEST(RetrieveRun, BeginDuringARunChangesNothing) {
    Machine m(2, 0);
    m.run.begin();
    m.clock.advance(400);
    m.run.begin();
    EXPECT_EQ(m.run.step(), 1);
    m.clock.advance(200);
    EXPECT_EQ(m.run.step(), 2);
}

TEST(RetrieveRun, ShortRunByTheGameOfEachMoment) {
    struct Case {
        const char* name;
        bool shortAtBegin;
        bool shortAtLastShortParse;
        int lastStep;
        int queries;
        int endsAtStep;
    } cases[] = {
        // Call of Duty 2 and 4: the first 2 of 3 rows, ending in the tick after the 2nd parse,
        // as a long run ends in the tick after its last.
        {"short game", true, true, 5, 2, 5},
        {"long game", false, false, 7, 3, 7},
        // Begun long, the game now short: ends in the next tick all the same.
        {"became short", false, true, 7, 2, 5},
        // Begun short, the game now long: the next tick queries row 3 and then ends.
        {"became long", true, false, 5, 3, 5},
    };
    for (const Case& c : cases) {
        Machine m(3, 2);
        m.shortGame = c.shortAtBegin;
        m.run.begin();
        EXPECT_EQ(m.run.lastStep(), c.lastStep) << c.name;
        m.clock.advance(300 * 3);
        m.shortGame = c.shortAtLastShortParse;
        m.clock.advance(3000);
        EXPECT_EQ(m.events.filter("query").size(), c.queries) << c.name;
        EXPECT_EQ(m.events.last(), QStringLiteral("end@%1").arg(300 * c.endsAtStep)) << c.name;
    }
}

TEST(RetrieveRun, FinishFromAQueryEndsTheRunThere) {
    Machine m(3, 0);
    m.onQuery = [&m] {
        if (m.run.step() == 3)
            m.run.finish();
    };
    m.run.begin();
    m.clock.advance(5000);
    EXPECT_EQ(m.events, QStringList({"query q1@300", "parse q1@600", "query q2@900", "end@900"}));
    EXPECT_EQ(m.run.step(), 0);
    EXPECT_FALSE(m.timer.enabled());
}

}  // namespace
