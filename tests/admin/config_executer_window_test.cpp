// The Config Executer on the simulated servers: its load, a listing a second after Retrieve
// without the stock files and without other replies, Execute, and what it refuses.
#include "admin_rig.h"

#include "admin/frm_dialog_exec_config.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>

namespace {

using admin::frmDialogExecConfig;
using simserver::Game;

// One opened window on its own simulated server. The pointer may be null when opening fails, so
// the tests assert it before use.
struct Executer {
    explicit Executer(Game game = Game::CoD4, const QString& tag = QStringLiteral("cod4"))
        : rig(game, tag) {
        window = rig.open<frmDialogExecConfig>(true);
    }
    // Retrieve, and the second until the list is filled.
    void retrieve() {
        // The 50 ms beyond the second make sure that the timer has fired and the list is filled.
        // The status request that follows the listing may still be under way.
        window->cmdGetConfigs->click();
        rig.world.run(1050);
    }
    bool loaded() const {
        // Asks the rig's forms by name and does not touch the window pointer, which need not be
        // valid once the window has closed.
        return rig.forms.find(QLatin1String(frmDialogExecConfig::kName)) != nullptr;
    }

    AdminRig rig;
    frmDialogExecConfig* window = nullptr;
};

TEST(ConfigExecuterWindow, LoadsWithThePlaceholderAloneAndExecuteDisabled) {
    Executer executer;
    frmDialogExecConfig* window = executer.window;
    ASSERT_NE(window, nullptr);
    executer.rig.world.run(50);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Set config"));
    EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
    // The prompt is an ordinary item at index 0. Files therefore start at index 1, and index 0 has
    // to count as "nothing chosen".
    EXPECT_EQ(items(*window->cbConfigs), QStringList({"Choose a configfile..."}));
    EXPECT_EQ(window->cbConfigs->currentIndex(), 0);
    EXPECT_FALSE(window->cbConfigs->isEditable());
    EXPECT_FALSE(window->cmdSetConfig->isEnabled());
    EXPECT_EQ(window->cmdGetConfigs->text(), QStringLiteral("Retrieve"));
    EXPECT_EQ(window->cmdSetConfig->text(), QStringLiteral("Execute"));
    // The raw listing is put into this box, which is not shown to the user.
    EXPECT_FALSE(window->txtConfigs->isVisible());
    EXPECT_TRUE(executer.rig.received().isEmpty());
}

TEST(ConfigExecuterWindow, CaptionsComeFromTheLanguageFile) {
    AdminRig rig;
    // The file and the setting are both in place before the window is opened, since the captions
    // are checked straight after.
    rig.writeFile(QStringLiteral("Lang/Deutsch.ini"),
                  "[frmDialogExecConfig]\r\ncmdGetConfigs=Abrufen\r\ncmdSetConfig=Ausfuehren\r\n");
    rig.world.setPref(QStringLiteral("Settings"), QStringLiteral("Lang"),
                      QStringLiteral("Deutsch"));
    auto* window = rig.open<frmDialogExecConfig>(true);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->cmdGetConfigs->text(), QStringLiteral("Abrufen"));
    EXPECT_EQ(window->cmdSetConfig->text(), QStringLiteral("Ausfuehren"));
    // The language file has no entry for the prompt, which keeps its English text.
    EXPECT_EQ(window->cbConfigs->itemText(0), QStringLiteral("Choose a configfile..."));
}

TEST(ConfigExecuterWindow, RetrieveListsTheServersOwnConfigsASecondLater) {
    // "listed" is what has to be left of the server's directory, in its order, once the stock
    // files are taken out. The sets differ by game.
    const struct {
        Game game;
        const char* tag;
        QStringList listed;
    } rows[] = {
        {Game::CoD, "cod", {"server.cfg", "dm.cfg", "clanwar_sd.cfg"}},
        {Game::CoDUO, "coduo", {"server.cfg", "ctf.cfg", "clanwar_tdm.cfg"}},
        {Game::CoD2, "cod2", {"server.cfg", "tdm.cfg", "clanwar_sd.cfg"}},
        {Game::CoD4, "cod4", {"server.cfg", "war.cfg", "match_5v5.cfg"}},
    };
    for (const auto& row : rows) {
        Executer executer(row.game, QLatin1String(row.tag));
        frmDialogExecConfig* window = executer.window;
        ASSERT_NE(window, nullptr);
        // A reply left over from before. Retrieve must empty the buffer first, or "old.cfg" would
        // turn up among the server's files.
        executer.rig.replyBuffer.append(QStringLiteral("\r\nold.cfg"));
        window->cmdGetConfigs->click();
        EXPECT_TRUE(executer.rig.replyBuffer.isEmpty());
        // 950 ms is just short of the second: the command has gone out, but the list must still be
        // untouched. The next 100 ms bring the clock to 1050 and the list is filled.
        executer.rig.world.run(950);
        EXPECT_EQ(executer.rig.received(), QStringList({"dir / cfg"}));
        EXPECT_EQ(items(*window->cbConfigs), QStringList({"Choose a configfile..."}));
        executer.rig.world.run(100);
        EXPECT_EQ(items(*window->cbConfigs), QStringList({"Choose a configfile..."}) + row.listed)
            << row.tag;
        EXPECT_EQ(window->cbConfigs->currentIndex(), 0);
        EXPECT_TRUE(window->txtConfigs->toPlainText().contains(u"Directory of / cfg"));
        // The timer is off after its one run, so the list is not read again.
        EXPECT_FALSE(window->tmrSet.enabled());
        // The console shows the server's status next.
        EXPECT_FALSE(executer.rig.console.text().contains(u"dir / cfg"));
        EXPECT_TRUE(executer.rig.console.text().contains(u"status"));
        executer.rig.world.run(100);
        // The earlier received() took "dir / cfg" off the record, so only the status that follows
        // the listing is left.
        EXPECT_EQ(executer.rig.received(), QStringList({"status"}));
        EXPECT_TRUE(executer.rig.console.text().contains(u"map: "));
        // Filling the list leaves the prompt chosen, and with it Execute stays disabled.
        EXPECT_FALSE(window->cmdSetConfig->isEnabled());
    }
}

TEST(ConfigExecuterWindow, AnotherWindowsReplyInTheSecondIsNoConfig) {
    Executer executer;
    frmDialogExecConfig* window = executer.window;
    ASSERT_NE(window, nullptr);
    window->cmdGetConfigs->click();
    // The foreign commands go out 600 ms into the wait, and the 500 ms after them carry the clock
    // past the second, so their replies are in the buffer when it is read.
    executer.rig.world.run(600);
    // Another window's query lands in the same buffer.
    executer.rig.rcon->SendCommand(QStringLiteral("sv_hostname"));
    // The answer to this one contains "execing war.cfg", a text that ends like a file name. The
    // list must still hold war.cfg once, from the listing alone.
    executer.rig.rcon->SendCommand(QStringLiteral("exec war.cfg"));
    executer.rig.world.run(500);
    EXPECT_EQ(items(*window->cbConfigs),
              QStringList({"Choose a configfile...", "server.cfg", "war.cfg", "match_5v5.cfg"}));
}

TEST(ConfigExecuterWindow, ExecuteSendsTheChosenFileAndCloses) {
    Executer executer;
    frmDialogExecConfig* window = executer.window;
    ASSERT_NE(window, nullptr);
    // Called directly, because the button is disabled while the prompt is chosen and a click would
    // not reach the handler. The handler has to check the choice itself.
    window->cmdSetConfig_Click();
    EXPECT_EQ(executer.rig.world.dialogs.messages(), QStringList({"Choose a configfile..."}));
    EXPECT_EQ(executer.rig.world.dialogs.shown()[0].title, QStringLiteral("Error: configfile"));
    EXPECT_EQ(executer.rig.world.dialogs.shown()[0].icon, platform::MsgIcon::Critical);
    EXPECT_TRUE(executer.loaded());

    executer.retrieve();
    // Lets the status after the listing arrive, so that received() can drop it. The boxes are
    // cleared too, and what is checked below then belongs to Execute alone.
    executer.rig.world.run(600);
    executer.rig.received();
    executer.rig.world.dialogs.clearShown();
    // Index 2 is war.cfg: the prompt is 0 and server.cfg is 1.
    window->cbConfigs->setCurrentIndex(2);
    executer.rig.world.run(20);
    EXPECT_TRUE(window->cmdSetConfig->isEnabled());
    window->cmdSetConfig->click();
    // Execute waits for the server's answer, so the window has to settle before the box and the
    // closing can be checked.
    executer.rig.settle(window);
    executer.rig.world.run(100);
    EXPECT_EQ(executer.rig.received(), QStringList({"exec war.cfg"}));
    EXPECT_TRUE(executer.rig.console.text().contains(u"execing war.cfg"));
    ASSERT_EQ(executer.rig.world.dialogs.shown().size(), 1u);
    EXPECT_EQ(executer.rig.world.dialogs.shown()[0].text,
              QStringLiteral("Configfile executing..."));
    EXPECT_EQ(executer.rig.world.dialogs.shown()[0].title, QStringLiteral("Executing..."));
    EXPECT_EQ(executer.rig.world.dialogs.shown()[0].icon, platform::MsgIcon::Information);
    EXPECT_FALSE(executer.loaded());
}

TEST(ConfigExecuterWindow, ExecuteSaysWhatTheServerAnswered) {
    // "before" changes the server or the connection once the list is filled, so war.cfg can be
    // chosen although executing it is going to fail.
    const struct {
        const char* name;
        std::function<void(Executer&)> before;
        QStringList received;
        const char* text;
        const char* title;
    } rows[] = {
        {"a file the server lacks",
         [](Executer& e) { e.rig.server.setFiles(QStringLiteral("/"), {"server.cfg"}); },
         {"exec war.cfg"},
         "The server did not take exec war.cfg.\r\n\r\nIt said: couldn't exec war.cfg\r\n\r\n"
         "The config \"war.cfg\" was not executed.",
         "Refused by the server"},
        {"exec unknown to the server",
         [](Executer& e) { e.rig.server.setUnknownCommands({"exec"}); },
         {"exec war.cfg"},
         "The server did not take exec war.cfg.\r\n\r\nIt said: Unknown command \"exec\"\r\n\r\n"
         "The config \"war.cfg\" was not executed.",
         "Refused by the server"},
        // Not asked again: a config run twice may do its work twice.
        {"no answer",
         [](Executer& e) { e.rig.server.setSilent(true); },
         {"exec war.cfg"},
         "The server did not answer exec war.cfg.\r\n\r\nThe config \"war.cfg\" was not "
         "executed.",
         "No answer from the server"},
        {"no connection",
         [](Executer& e) { e.rig.channel->close(); },
         {},
         "You are not connected to a server!",
         "Not connected"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Executer executer;
        frmDialogExecConfig* window = executer.window;
        ASSERT_NE(window, nullptr);
        executer.retrieve();
        executer.rig.world.run(600);
        executer.rig.received();
        // Guards the index used next: were the order of the listing to change, another file would
        // be executed.
        ASSERT_EQ(window->cbConfigs->itemText(2), "war.cfg");
        window->cbConfigs->setCurrentIndex(2);
        executer.rig.world.run(20);
        row.before(executer);
        window->cmdSetConfig->click();
        executer.rig.settle(window);
        executer.rig.world.run(100);
        // With a silent server this is still a single exec, which shows that a missing answer
        // leads to no repeat. Without a connection nothing arrives at all.
        EXPECT_EQ(executer.rig.received(), row.received);
        // Told once, and never "executing": the window stays for another try.
        ASSERT_EQ(executer.rig.world.dialogs.shown().size(), 1u);
        EXPECT_EQ(executer.rig.world.dialogs.shown()[0].text, row.text);
        EXPECT_EQ(executer.rig.world.dialogs.shown()[0].title, row.title);
        EXPECT_TRUE(executer.loaded());
    }
}

TEST(ConfigExecuterWindow, ANameThatWouldAddACommandIsListedButNotExecuted) {
    Executer executer(Game::CoD2, QStringLiteral("cod2"));
    // Quoting alone cannot protect the second name: its own double quote would end the quoted
    // part, and the ";" would then start "quit.cfg" as a command.
    executer.rig.server.setFiles(QStringLiteral("/"),
                                 {"server.cfg", "evil\";quit.cfg", "clan war.cfg"});
    frmDialogExecConfig* window = executer.window;
    ASSERT_NE(window, nullptr);
    executer.retrieve();
    executer.rig.world.run(600);
    ASSERT_EQ(items(*window->cbConfigs), QStringList({"Choose a configfile...", "server.cfg",
                                                      "evil\";quit.cfg", "clan war.cfg"}));
    executer.rig.received();

    // The name stays in the list as the server gave it. The check is made on Execute, before
    // anything is sent.
    window->cbConfigs->setCurrentIndex(2);
    window->cmdSetConfig_Click();
    EXPECT_EQ(executer.rig.world.dialogs.messages(),
              QStringList({"The config \"evil\";quit.cfg\" was not executed: a double quote, \";\" "
                           "or a control character in its name would change the command."}));
    EXPECT_TRUE(executer.loaded());
    executer.rig.world.run(100);
    EXPECT_TRUE(executer.rig.received().isEmpty());

    // A blank would cut the name short: it goes quoted.
    window->cbConfigs->setCurrentIndex(3);
    window->cmdSetConfig_Click();
    executer.rig.world.run(100);
    EXPECT_EQ(executer.rig.received(), QStringList({"exec \"clan war.cfg\""}));
    // Checks the commands the server ran and not only the lines it received, so a quit split off
    // from a longer line would show here.
    EXPECT_FALSE(executer.rig.server.executed().contains(QStringLiteral("quit")));
}

TEST(ConfigExecuterWindow, ClosedDuringTheSecondTheListingIsDropped) {
    Executer executer;
    frmDialogExecConfig* window = executer.window;
    ASSERT_NE(window, nullptr);
    window->cmdGetConfigs->click();
    executer.rig.world.run(500);
    window->close();
    // Far beyond the second, so a timer that outlived the window would have run by now. The status
    // that normally follows a listing must be absent as well.
    executer.rig.world.run(2000);
    EXPECT_FALSE(executer.loaded());
    EXPECT_EQ(executer.rig.received(), QStringList({"dir / cfg"}));
}

// One box for the click: a listing that never went is not read a second later.
TEST(ConfigExecuterWindow, NotConnectedRetrieveShowsOneBoxAndKeepsTheList) {
    Executer executer;
    frmDialogExecConfig* window = executer.window;
    ASSERT_NE(window, nullptr);
    // Put in by hand, so that a list that was kept can be told from one reset to the prompt.
    window->cbConfigs->addItem(QStringLiteral("listed.cfg"));
    executer.rig.channel->close();
    // Runs past the second on purpose: a timer started in spite of the failed send would show a
    // second box or empty the list.
    executer.retrieve();
    EXPECT_EQ(items(*window->cbConfigs), QStringList({"Choose a configfile...", "listed.cfg"}));
    EXPECT_EQ(executer.rig.world.dialogs.messages(),
              QStringList(1, QStringLiteral("You are not connected to a server!")));
}

}  // namespace
