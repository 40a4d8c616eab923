// What the server refused of the administration windows' commands is named once in the console,
// with the command and the server's words; a refused rcon password once, however many requests
// meet it.
#include "admin_rig.h"

#include "admin/frm_dialog_messaging_center.h"
#include "admin/frm_dialog_punkbuster.h"
#include "admin/frm_dialog_war_center.h"
#include "admin/frm_ingame.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace {

using simserver::Game;

constexpr char kPasswordSaid[] = "The server no longer takes the rcon password (it said: %1)";

struct RefusedCase {
    const char* name;
    Game game;
    // Readies the server to refuse, then does what the admin does.
    std::function<void(AdminRig&)> refuse;
    std::function<void(AdminRig&)> act;
    QString named;
};

void changePassword(AdminRig& rig) {
    rig.server.setRconPassword(QStringLiteral("changed"));
}

void lack(AdminRig& rig, const char* cvar) {
    rig.server.setLackingCvars({QLatin1String(cvar)});
}

void say(admin::frmIngame& window, const QString& text) {
    QTest::keyClicks(window.txtSay->lineEdit(), text);
    QTest::keyClick(window.txtSay->lineEdit(), Qt::Key_Return, Qt::ShiftModifier);
}

TEST(RefusedCommands, EachWindowNamesWhatTheServerRefusedOnce) {
    const RefusedCase cases[] = {
        {"PunkBuster's command", Game::CoD2, [](AdminRig& rig) { lack(rig, "pb_sv_guidrelax"); },
         [](AdminRig& rig) {
             rig.open<admin::frmDialogPunkbuster>()
                 ->findChild<QAbstractButton*>("cmdGuidRelax")
                 ->click();
             rig.world.run(2000);
         },
         "Refused by the server: pb_sv_guidrelax 7 (the server said: unknown command: "
         "pb_sv_guidrelax)"},
        {"War Center's set-up", Game::CoD2, [](AdminRig& rig) { lack(rig, "scr_tdm_timelimit"); },
         [](AdminRig& rig) {
             auto* war = rig.open<admin::frmDialogWarCenter>();
             war->cbMap2->setCurrentIndex(war->cbMap2->findText(QStringLiteral("mp_toujane")));
             war->txtTDMPassword->setText(QStringLiteral("secret"));
             war->cmdSetTDM->click();
             rig.world.clock.runUntil([&] { return war->cmdSetTDM->isEnabled(); }, 60000);
             rig.world.run(2000);
         },
         "Refused by the server: scr_tdm_timelimit 15 (the server said: unknown command: "
         "scr_tdm_timelimit)"},
        {"the in-game window's say lines", Game::CoD, changePassword,
         [](AdminRig& rig) {
             auto* ingame =
                 dynamic_cast<admin::frmIngame*>(rig.forms.show(admin::frmIngame::kName));
             say(*ingame, QStringLiteral("one"));
             rig.world.run(1000);
             say(*ingame, QStringLiteral("two"));
             rig.world.run(1000);
         },
         QString::fromLatin1(kPasswordSaid).arg("Bad rconpassword.")},
        {"Messaging Center's rotation", Game::CoD4, changePassword,
         [](AdminRig& rig) {
             auto* center = rig.open<admin::frmDialogMessagingCenter>();
             for (const char* message : {"A", "B"}) {
                 center->txtMessage->setText(QLatin1String(message));
                 center->txtTime->setText(QStringLiteral("2"));
                 center->cmdAdd->click();
             }
             rig.world.run(20);
             center->cmdStart->click();
             EXPECT_TRUE(center->running());
             rig.world.run(8000);
             center->cmdStop->click();
         },
         QString::fromLatin1(kPasswordSaid).arg("Invalid password.")},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        AdminRig rig(c.game, c.game == Game::CoD    ? QStringLiteral("cod")
                             : c.game == Game::CoD2 ? QStringLiteral("cod2")
                                                    : QStringLiteral("cod4"));
        rig.world.setPref("Messages", "IngameMess", "1");
        c.refuse(rig);
        c.act(rig);
        const QString console = rig.console.text();
        EXPECT_EQ(console.count(c.named), 1) << console.toStdString();
        EXPECT_TRUE(rig.world.dialogs.messages().isEmpty());
    }
}

}  // namespace
