// A map, gametype or limit the server refused is named once in the console, with the command and
// the server's words: the window shows no result of it.
#include "maps_rig.h"

#include "maps/model/catalogues.h"

#include <functional>

namespace {

// Lets the simulated server refuse a map, a gametype and a limit, and checks that the console
// names each refusal with the command sent and the server's answer. Every case carries a function
// that changes the server; it runs only after the window has loaded, so the press is what meets
// the refusal. Commands and expected answers are built from the first rows of the Call of Duty 2
// catalogues and follow them if they change.
struct RefusedCase {
    const char* name;
    const char* window;
    const char* button;
    std::function<void(simserver::SimGameServer&)> refuse;
    QString command;
    QString said;
};

TEST(RefusedMapCommands, EachIsNamedWithTheServersWords) {
    const maps::MapRow& map = maps::kCoD2Maps.rows.front();
    const maps::Gametype& gametype = maps::kCoD2Gametypes.gametypes.front();
    const maps::LimitRow& limit = maps::kCoD2Gametypes.limits.front();
    // The prefix ends in the blank that parts it from the value in the command; trimmed, it is the
    // bare cvar name the server is told to lack.
    const QString limitCvar = QLatin1String(limit.prefix).trimmed();
    const RefusedCase cases[] = {
        {"a map the server lacks", maps::kCoD2Maps.name, map.button,
         [](simserver::SimGameServer& server) { server.setFiles(QStringLiteral("maps/mp"), {}); },
         QLatin1String("map ") + QLatin1String(map.code),
         QStringLiteral("Can't find map maps/mp/%1.d3dbsp").arg(QLatin1String(map.code))},
        {"a gametype cvar the server lacks", maps::kCoD2Gametypes.name, gametype.button,
         [](simserver::SimGameServer& server) {
             server.setLackingCvars({QStringLiteral("g_gametype")});
         },
         QLatin1String("g_gametype ") + QLatin1String(gametype.code),
         QStringLiteral("unknown command: g_gametype")},
        {"a limit the server lacks", maps::kCoD2Gametypes.name, limit.setButton,
         [limitCvar](simserver::SimGameServer& server) { server.setLackingCvars({limitCvar}); },
         QLatin1String(limit.prefix) + QLatin1String(limit.design),
         QStringLiteral("unknown command: ") + limitCvar},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case keeps one refusal's server changes and console text out of the
        // next.
        MapsRig rig(simserver::Game::CoD2, QStringLiteral("cod2"));
        rig.world.setPref("Messages", "IngameMess", "1");
        QWidget* window = rig.show<QWidget>(QLatin1String(c.window));
        ASSERT_NE(window, nullptr);
        rig.received();
        c.refuse(rig.server);
        rig.world.run(600);
        rig.press(*window, QLatin1String(c.button));
        // Exactly one command: a refusal brings neither a second try nor a further query.
        EXPECT_EQ(rig.received(), QStringList{c.command});
        const QString named = QStringLiteral("Refused by the server: %1 (the server said: %2)")
                                  .arg(c.command, c.said);
        // Counted, not just searched for, so that a refusal reported twice fails as well.
        EXPECT_EQ(rig.console.text().count(named), 1) << rig.console.text().toStdString();
        EXPECT_TRUE(rig.world.dialogs.messages().isEmpty());
    }
}

}  // namespace
