// A list the server refused to give is no empty list: each administration window keeps what it
// showed and says the server's words once (the box where the admin waits on it, a console line
// over the game), and reads again as soon as the server takes its requests again. An action
// that needed the list says it was not carried out; one that never went shows one box.
#include "admin_rig.h"

#include "admin/communication_panel.h"
#include "admin/frm_dialog_exec_config.h"
#include "admin/frm_dialog_punkbuster.h"
#include "admin/frm_ingame.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>
#include <memory>

namespace {

using simserver::Game;

// A window's read as the admin makes it: the click and the time until its list is shown.
struct Reader {
    std::function<void()> read;
    std::function<QStringList()> shown;
    // What the reader needs kept alive (a panel's controls).
    std::shared_ptr<void> keep{};
};

Reader kickCenter(AdminRig& rig) {
    admin::frmDialogKickCenter* window = rig.kickCenter();
    return {[&rig, window] { AdminRig::listPlayers(rig.world, *window); },
            [window] { return ListRows(*window->lv1); }};
}

Reader punkBuster(AdminRig& rig, bool badNames) {
    auto* window = rig.open<admin::frmDialogPunkbuster>();
    QPushButton* button = badNames ? window->cmdBadNamesList : window->cmdGetPBList;
    QTreeWidget* list = badNames ? window->lv2 : window->lv1;
    return {[&rig, button] {
                button->click();
                rig.world.run(1050);
            },
            [list] { return ListRows(*list); }};
}

Reader configExecuter(AdminRig& rig) {
    auto* window = rig.open<admin::frmDialogExecConfig>(true);
    return {[&rig, window] {
                window->cmdGetConfigs->click();
                rig.world.run(1050);
            },
            [window] { return items(*window->cbConfigs); }};
}

Reader ingame(AdminRig& rig) {
    auto* window = dynamic_cast<admin::frmIngame*>(rig.forms.show(admin::frmIngame::kName));
    return {[&rig, window] {
                window->cmdLoadPList->click();
                rig.world.run(1050);
            },
            [window] { return items(*window->cbAddNick); }};
}

// The main window's panel controls, standing on a window of their own.
struct Panel {
    explicit Panel(AdminRig& rig) {
        controls.cbCommunicationSay = new QComboBox(&host);
        controls.cmdCommunicationSend = new QPushButton(&host);
        controls.cmdCommunicationSendPM = new QPushButton(&host);
        controls.cbCommunicationPlayerList = new QComboBox(&host);
        controls.cmdCommunicationLoad = new QPushButton(&host);
        controls.cmdCommunicationAdd = new QPushButton(&host);
        controls.cmdCommunicationPlayerInfo = new QPushButton(&host);
        controls.txtIngameChat = new QPlainTextEdit(&host);
        panel = new admin::CommunicationPanel(controls, rig, rig.world.services, &host);
    }
    QWidget host;
    admin::CommunicationControls controls;
    admin::CommunicationPanel* panel = nullptr;
};

Reader communicationPanel(AdminRig& rig) {
    auto panel = std::make_shared<Panel>(rig);
    return {[&rig, p = panel.get()] {
                p->controls.cmdCommunicationLoad->click();
                RunUntilSettled(
                    rig.world.clock, [p] { return !p->panel->loading(); },
                    "the player list's load was");
            },
            [p = panel.get()] { return items(*p->controls.cbCommunicationPlayerList); }, panel};
}

// How the server refuses, and takes again.
struct Refusal {
    std::function<void(AdminRig&)> refuse;
    std::function<void(AdminRig&)> takeAgain;
};

Refusal passwordChanged() {
    return {[](AdminRig& rig) { rig.server.setRconPassword(QStringLiteral("changed")); },
            [](AdminRig& rig) { rig.server.setRconPassword(QStringLiteral("pw")); }};
}

Refusal lacking(const char* command) {
    return {[command](AdminRig& rig) { rig.server.setLackingCvars({QLatin1String(command)}); },
            [](AdminRig& rig) { rig.server.setLackingCvars({}); }};
}

void newPlayers(AdminRig& rig) {
    rig.server.setPlayers({SimPlayer(4, QStringLiteral("Newcomer"))});
}

TEST(RefusedReads, EachWindowKeepsWhatItShowedAndSaysTheServersWordsOnce) {
    const struct {
        const char* name;
        Game game;
        const char* tag;
        std::function<Reader(AdminRig&)> open;
        Refusal refusal;
        // What the server holds changes meanwhile, so a read taken again shows something new.
        std::function<void(AdminRig&)> change;
        QString words;
        bool inConsole = false;
    } cases[] = {
        {"Kick Center's list, password changed", Game::CoD, "cod", kickCenter, passwordChanged(),
         newPlayers, QStringLiteral("Bad rconpassword.")},
        {"Kick Center's list, no status", Game::CoD4, "cod4", kickCenter, lacking("status"),
         newPlayers, QStringLiteral("unknown command: status")},
        {"PunkBuster's player list", Game::CoD4, "cod4",
         [](AdminRig& rig) { return punkBuster(rig, false); }, passwordChanged(), newPlayers,
         QStringLiteral("Invalid password.")},
        {"PunkBuster's bad names", Game::CoD2, "cod2",
         [](AdminRig& rig) {
             // Two bad names on the list, one removed before the refused read.
             rig.server.console(QStringLiteral("pb_sv_badname 0 cheater"));
             rig.server.console(QStringLiteral("pb_sv_badname 60 aimbot"));
             return punkBuster(rig, true);
         },
         lacking("pb_sv_BadNameList"),
         [](AdminRig& rig) { rig.server.console(QStringLiteral("pb_sv_badnamedel 1")); },
         QStringLiteral("unknown command: pb_sv_BadNameList")},
        {"the communication panel's Load", Game::CoD2, "cod2", communicationPanel,
         passwordChanged(), newPlayers, QStringLiteral("Invalid password.")},
        {"Config Executer's listing", Game::CoD, "cod", configExecuter, lacking("dir"),
         [](AdminRig& rig) {
             rig.server.setFiles(QStringLiteral("/"), {QStringLiteral("new.cfg")});
         },
         QStringLiteral("unknown command: dir")},
        {"the in-game window's list", Game::CoD, "cod", ingame, lacking("status"), newPlayers,
         QStringLiteral("Refused by the server: status (the server said: unknown command: status)"),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AdminRig rig(c.game, QLatin1String(c.tag));
        rig.server.setPlayers(
            {SimPlayer(3, QStringLiteral("Bob")), SimPlayer(5, QStringLiteral("Eve"))});
        const Reader reader = c.open(rig);
        reader.read();
        const QStringList before = reader.shown();
        ASSERT_GT(before.size(), 1) << before.join(u',').toStdString();
        ASSERT_TRUE(rig.world.dialogs.messages().isEmpty());

        c.change(rig);
        c.refusal.refuse(rig);
        rig.console.clear();
        reader.read();
        EXPECT_EQ(reader.shown(), before);
        const QStringList boxes = rig.world.dialogs.messages();
        if (c.inConsole) {
            EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'\n').toStdString();
            EXPECT_EQ(rig.console.text().count(c.words), 1) << rig.console.text().toStdString();
        } else {
            ASSERT_EQ(boxes.size(), 1) << boxes.join(u'\n').toStdString();
            EXPECT_TRUE(boxes[0].contains(c.words)) << boxes[0].toStdString();
        }

        // Taken again: the window shows what the server holds now, and says nothing more.
        c.refusal.takeAgain(rig);
        reader.read();
        EXPECT_NE(reader.shown(), before);
        EXPECT_EQ(rig.world.dialogs.messages(), boxes);
    }
}

// Kick Center's list from a server that holds nobody is a plain empty list, no refusal.
TEST(RefusedReads, AnEmptyServerIsAnEmptyListAndNoBox) {
    AdminRig rig;
    rig.server.setPlayers({SimPlayer(3, QStringLiteral("Bob"))});
    const Reader reader = kickCenter(rig);
    reader.read();
    ASSERT_EQ(reader.shown().size(), 1);
    rig.server.setPlayers({});
    reader.read();
    EXPECT_TRUE(reader.shown().isEmpty());
    EXPECT_TRUE(rig.world.dialogs.messages().isEmpty());
}

// No answer is no empty list either; the box says whether the list was asked for again (not
// once the server is known to have stopped answering).
TEST(RefusedReads, NoAnswerKeepsTheListAndSaysWhetherItWasAskedAgain) {
    AdminRig rig;
    rig.server.setPlayers({SimPlayer(3, QStringLiteral("Bob"))});
    const Reader reader = kickCenter(rig);
    reader.read();
    const QStringList before = reader.shown();
    ASSERT_EQ(before.size(), 1);
    rig.received();
    rig.server.setSilent(true);
    const struct {
        QStringList asked;
        bool askedAgain;
    } rounds[] = {{{"status", "status"}, true}, {{"status"}, false}};
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.askedAgain);
        rig.world.dialogs.clearShown();
        reader.read();
        // Long enough for a second try, and for the silence to be known by the next round.
        rig.world.run(6000);
        EXPECT_EQ(reader.shown(), before);
        EXPECT_EQ(rig.received(), round.asked);
        const QStringList boxes = rig.world.dialogs.messages();
        ASSERT_EQ(boxes.size(), 1) << boxes.join(u'\n').toStdString();
        EXPECT_TRUE(boxes[0].startsWith(u"The server did not answer status"))
            << boxes[0].toStdString();
        EXPECT_TRUE(
            boxes[0].endsWith(u"No list from the server: the list shows what it showed "
                              u"before; ask for it again."))
            << boxes[0].toStdString();
        EXPECT_EQ(rig.world.dialogs.shown().back().title, "No answer from the server");
        EXPECT_EQ(boxes[0].contains(u"also when it was asked again"), round.askedAgain)
            << boxes[0].toStdString();
    }
}

// A window with the server's players listed.
struct Listed {
    explicit Listed(Game game = Game::CoD, const QString& tag = QStringLiteral("cod"))
        : rig(game, tag) {
        rig.server.setPlayers(
            {SimPlayer(3, QStringLiteral("Bob"), QStringLiteral("10.0.0.3:28960")),
             SimPlayer(5, QStringLiteral("Eve"))});
        window = rig.kickCenter();
        AdminRig::listPlayers(rig.world, *window);
        rig.received();
    }
    AdminRig rig;
    admin::frmDialogKickCenter* window = nullptr;
};

TEST(RefusedReads, KickAllWhoseListingIsRefusedKicksNobodyAndSaysSo) {
    const struct {
        const char* name;
        Game game;
        const char* tag;
        Refusal refusal;
        QString words;
    } cases[] = {
        {"password changed", Game::CoD, "cod", passwordChanged(),
         QStringLiteral("Bad rconpassword.")},
        {"no status", Game::CoD4, "cod4", lacking("status"),
         QStringLiteral("unknown command: status")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Listed listed(c.game, QLatin1String(c.tag));
        AdminRig& rig = listed.rig;
        const QStringList before = ListRows(*listed.window->lv1);
        c.refusal.refuse(rig);
        rig.world.dialogs.answerMessage(platform::MsgAnswer::Yes);
        listed.window->cmdKickAll->click();
        rig.actionEnded();
        rig.world.run(3000);

        for (const QString& command : rig.received())
            EXPECT_FALSE(command.startsWith(u"clientkick")) << command.toStdString();
        EXPECT_EQ(rig.server.players().size(), 2);
        EXPECT_EQ(ListRows(*listed.window->lv1), before);
        const QStringList boxes = rig.world.dialogs.messages();
        // The question, then one box.
        ASSERT_EQ(boxes.size(), 2) << boxes.join(u'\n').toStdString();
        EXPECT_TRUE(boxes[1].contains(u"nobody was kicked")) << boxes[1].toStdString();
        EXPECT_TRUE(boxes[1].contains(c.words)) << boxes[1].toStdString();
    }
}

// The IP ban reads the server's list of IP bans first; what keeps that read from being taken
// is the one box of the click, and nothing is banned.
TEST(RefusedReads, AnIpBanWhoseListCannotBeReadShowsOneBoxAndSendsNothing) {
    const struct {
        const char* name;
        std::function<void(AdminRig&)> before;
        QString box;
    } cases[] = {
        {"not connected", [](AdminRig& rig) { rig.channel->close(); },
         QStringLiteral("You are not connected to a server!")},
        {"the list refused",
         [](AdminRig& rig) { rig.server.setLackingCvars({QStringLiteral("g_banIPs")}); },
         QStringLiteral("unknown command: g_banIPs")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Listed listed;
        AdminRig& rig = listed.rig;
        c.before(rig);
        ASSERT_TRUE(AdminRig::select(*listed.window, QStringLiteral("3")));
        listed.window->cmdIPBan->click();
        rig.actionEnded();
        rig.world.run(3000);
        const QStringList boxes = rig.world.dialogs.messages();
        ASSERT_EQ(boxes.size(), 1) << boxes.join(u'\n').toStdString();
        EXPECT_TRUE(boxes[0].contains(c.box)) << boxes[0].toStdString();
        EXPECT_EQ(rig.server.cvar(QStringLiteral("g_banIPs")), QString());
        for (const QString& command : rig.received())
            EXPECT_FALSE(command.startsWith(u"Say")) << command.toStdString();
    }
}

}  // namespace
