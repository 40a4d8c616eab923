// The ping meter on virtual time, through the fake echo service: what each reading shows in
// panel 3 and its tooltip, when the next echo goes, and what the check at load starts.
#include "support/sim_world.h"

#include "desktop/ping/ping_meter.h"
#include "platform/clock.h"
#include "platform/ini.h"
#include "platform/sim_echo.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QHostAddress>

namespace {

class FakeSite : public desktop::PingSite {
public:
    explicit FakeSite(platform::Clock& clock) : timer(clock) {}

    platform::Timer& tmrPing() override { return timer; }
    void setPanelText(const QString& text) override { panel = text; }
    void setPanelToolTip(const QString& text) override { tip = text; }
    QString panelToolTip() const override { return tip; }
    QString serverAddress() const override { return address; }
    QString currentProfile() const override { return profile; }

    platform::Timer timer;
    QString panel;
    QString tip;
    QString address = QStringLiteral("10.0.0.1");
    QString profile = QStringLiteral("Home");
};

struct PingWorld {
    PingWorld() {
        QDir(world.services.folder.path("Profiles")).mkpath("Home");
        world.services.echo = &echo;
        site.timer.setOnTick([this] { meter.tmrPing_Timer(); });
    }
    void profile(const QString& enable, const QString& time) {
        const QString file = world.services.folder.profilePreferences("Home");
        platform::WriteINI(file, "Ping Settings", "PingMeterEnable", enable);
        platform::WriteINI(file, "Ping Settings", "PingMeterTime", time);
    }

    SimWorld world;
    platform::SimEchoService echo{world.clock};
    FakeSite site{world.clock};
    desktop::PingMeter meter{world.services, site};
};

TEST(PingMeter, EachReadingSetsPanelTooltipAndNextInterval) {
    const QString blocked = QStringLiteral("It's possible that the server blocked ping.");
    struct Case {
        const char* name;
        const char* address;
        std::optional<int> answerMs;  // none: the address never answers
        bool refused;
        const char* panel;
        QString tip;
        int interval;
        bool sent;
    };
    const Case cases[] = {
        {"answer", "10.0.0.1", 37, false, "Ping: 37 ", {}, 5000, true},
        {"answer at the limit", "10.0.0.1", 200, false, "Ping: 200 ", {}, 5000, true},
        {"no answer in 200 ms", "10.0.0.1", 201, false, "Ping: 999 ", blocked, 30000, true},
        {"never answers", "10.0.0.1", std::nullopt, false, "Ping: 999 ", blocked, 30000, true},
        {"three parts", "10.0.0", 5, false, "Ping: 999 ", blocked, 30000, false},
        {"five parts", "10.0.0.1.5", 5, false, "Ping: 999 ", blocked, 30000, false},
        {"a part above 255", "10.0.0.256", 5, false, "Ping: 999 ", blocked, 30000, false},
        {"with a port", "10.0.0.1:28960", 5, false, "Ping: 999 ", blocked, 30000, false},
        // A name is looked up first; one that does not resolve says so, and is asked again later.
        {"a host name that does not resolve", "cod.example.org", 5, false, "Ping: unknown host ",
         "The name \"cod.example.org\" does not resolve to an IPv4 address; the ping meter asks "
         "again in 30 s.",
         30000, false},
        {"empty field", "", 5, false, "Ping: 999 ", blocked, 30000, false},
        // Short in the panel, which is one of five; the reason in its tooltip.
        {"echo refused", "10.0.0.1", 5, true, "Ping: unavailable ",
         "The ping meter cannot send echoes: not permitted", 5000, false},
    };
    for (const Case& c : cases) {
        PingWorld w;
        w.profile("1", "5");
        w.site.address = QString::fromLatin1(c.address);
        if (c.answerMs)
            w.echo.answer(w.site.address, *c.answerMs);
        if (c.refused)
            w.echo.refuse("not permitted");
        w.meter.tmrCheckPingMeter_Timer();
        w.world.run(5000 + 201);
        EXPECT_EQ(w.site.panel, c.panel) << c.name;
        EXPECT_EQ(w.site.tip, c.tip) << c.name;
        EXPECT_EQ(w.site.timer.interval(), c.interval) << c.name;
        EXPECT_EQ(!w.echo.sent.isEmpty(), c.sent) << c.name;
        // Unavailable is said once: the meter stops instead of showing readings.
        EXPECT_EQ(w.site.timer.enabled(), !c.refused) << c.name;
    }
}

TEST(PingMeter, ReadingsComeBackWhenTheNetworkDoes) {
    PingWorld w;
    w.profile("1", "5");
    w.meter.tmrCheckPingMeter_Timer();
    // The ping program finds no network: this echo gets no answer, the meter stays on.
    w.echo.programAnswer("10.0.0.1", 2, "ping: connect: Network is unreachable\n");
    w.world.run(5000);
    EXPECT_EQ(w.site.panel, "Ping: 999 ");
    EXPECT_EQ(w.site.timer.interval(), 30000);
    EXPECT_TRUE(w.site.timer.enabled());
    w.world.run(30000);
    EXPECT_EQ(w.echo.sent.size(), 2);
    EXPECT_EQ(w.site.panel, "Ping: 999 ");

    // The network is back: the next echo after the back-off reads, and the period returns.
    w.echo.programAnswer("10.0.0.1", 0, {});
    w.echo.answer("10.0.0.1", 25);
    w.world.run(30000 + 25);
    EXPECT_EQ(w.site.panel, "Ping: 25 ");
    EXPECT_EQ(w.site.timer.interval(), 5000);
    w.world.run(5000);
    EXPECT_EQ(w.echo.sent.size(), 4);
}

TEST(PingMeter, AHostNameIsLookedUpAndItsFirstIPv4AddressPinged) {
    PingWorld w;
    w.world.network.setLookupDelayMs(40);
    w.world.network.addHostName("cod.example.org", QHostAddress("10.0.0.7"));
    w.echo.answer("10.0.0.7", 30);
    w.profile("1", "5");
    w.site.address = QStringLiteral(" cod.example.org ");
    w.meter.tmrCheckPingMeter_Timer();
    w.world.run(5000 + 39);
    // The lookup does not hold the program: nothing sent yet, the panel as it was.
    EXPECT_TRUE(w.echo.sent.isEmpty());
    EXPECT_EQ(w.site.panel, "Starting ping meter... ");
    w.world.run(1 + 30);
    EXPECT_EQ(w.world.hostLookup.asked, QStringList("cod.example.org"));
    EXPECT_EQ(w.echo.sent, QStringList("10.0.0.7"));
    EXPECT_EQ(w.site.panel, "Ping: 30 ");
    EXPECT_EQ(w.site.tip, "");
    EXPECT_EQ(w.site.timer.interval(), 5000);
}

TEST(PingMeter, StartsFiveSecondsApartBacksOffAndComesBackKeepingTheTooltip) {
    PingWorld w;
    w.profile("1", "5");
    w.meter.tmrCheckPingMeter_Timer();
    EXPECT_EQ(w.site.panel, "Starting ping meter... ");
    w.echo.answer("10.0.0.1", 20);
    w.world.run(4999);
    EXPECT_TRUE(w.echo.sent.isEmpty());
    w.world.run(1 + 20);
    EXPECT_EQ(w.site.panel, "Ping: 20 ");
    // The answer's 20 ms do not shift the period.
    w.world.run(5000 - 20);
    EXPECT_EQ(w.echo.sent.size(), 2);

    // The server goes quiet: one echo, then 30 s to the next.
    w.echo.answer("10.0.0.1", 1000);
    w.world.run(5000 + 200);
    EXPECT_EQ(w.site.panel, "Ping: 999 ");
    EXPECT_EQ(w.echo.sent.size(), 3);
    w.world.run(29999);
    EXPECT_EQ(w.echo.sent.size(), 3);
    // It answers again: the period is back, the tooltip stays.
    w.echo.answer("10.0.0.1", 999 - 900);
    w.world.run(1 + 99);
    EXPECT_EQ(w.site.panel, "Ping: 99 ");
    EXPECT_EQ(w.site.timer.interval(), 5000);
    EXPECT_FALSE(w.site.tip.isEmpty());
    w.world.run(5000);
    EXPECT_EQ(w.echo.sent.size(), 5);
}

TEST(PingMeter, TheTooltipGoesWhenTheMeterStopsAndDoesNotComeBackAfterARestart) {
    PingWorld w;
    w.profile("1", "5");
    w.meter.tmrCheckPingMeter_Timer();
    w.echo.answer("10.0.0.1", 1000);
    w.world.run(5000 + 200);
    ASSERT_EQ(w.site.panel, "Ping: 999 ");
    ASSERT_FALSE(w.site.tip.isEmpty());

    // Stopped, as the preferences' Apply stops it: the panel says off, and no reading's tip is
    // left over it.
    desktop::StartPingMeter(w.world.services, w.site, false, 5000);
    EXPECT_EQ(w.site.panel, "Ping meter off ");
    EXPECT_EQ(w.site.tip, "");

    // Started again against a server that answers: nothing of the old server's silence.
    desktop::StartPingMeter(w.world.services, w.site, true, 5000);
    EXPECT_EQ(w.site.tip, "");
    w.echo.answer("10.0.0.1", 30);
    w.world.run(5000 + 30);
    EXPECT_EQ(w.site.panel, "Ping: 30 ");
    EXPECT_EQ(w.site.tip, "");
}

TEST(PingMeter, CheckAtLoadByTheProfilesSwitchAndPeriod) {
    struct Case {
        const char* name;
        std::optional<const char*> enable;  // none: no profile loaded
        const char* time;
        const char* panel;
        int echoesIn30s;
    };
    const Case cases[] = {
        {"on every 5 s", "1", "5", "Starting ping meter... ", 6},
        {"on every 20 s", "1", "20", "Starting ping meter... ", 1},
        {"off", "0", "5", "Ping meter off ", 0},
        {"not quite on", " 1x", "5", "Ping meter off ", 0},
        {"greyed", "2", "5", "Ping meter off ", 0},
        {"missing", "", "5", "Ping meter off ", 0},
        // An interval of 0 never ticks.
        {"on without a period", "1", "", "Starting ping meter... ", 0},
        {"no profile", std::nullopt, "5", "Ping meter off ", 0},
    };
    for (const Case& c : cases) {
        PingWorld w;
        w.echo.answer("10.0.0.1", 10);
        if (c.enable)
            w.profile(QString::fromLatin1(*c.enable), QString::fromLatin1(c.time));
        else
            w.site.profile.clear();
        w.meter.tmrCheckPingMeter_Timer();
        EXPECT_EQ(w.site.panel, c.panel) << c.name;
        w.world.run(30000);
        EXPECT_EQ(w.echo.sent.size(), c.echoesIn30s) << c.name;
    }
}

TEST(PingMeter, AnUnusablePeriodKeepsTheMeterGoing) {
    PingWorld w;
    w.profile("1", "5");
    w.echo.answer("10.0.0.1", 10);
    w.meter.tmrCheckPingMeter_Timer();
    w.world.run(5010);
    // 70 s is beyond what a timer takes, "x" no number: the interval stays.
    for (const char* time : {"70", "x"}) {
        w.profile("1", time);
        w.world.run(5000);
        EXPECT_EQ(w.site.panel, "Ping: 10 ") << time;
        EXPECT_EQ(w.site.timer.interval(), 5000) << time;
    }
}

TEST(PingMeter, StartTextInAChosenLanguageLackingIt) {
    PingWorld w;
    w.profile("1", "5");
    QFile lang(w.world.services.folder.languageFile("Deutsch"));
    ASSERT_TRUE(lang.open(QIODevice::WriteOnly));
    lang.write("[frmMain]\r\nPingMeter2=Ping aus\r\n");
    lang.close();
    w.world.setPref("Settings", "Lang", "Deutsch");
    w.meter.tmrCheckPingMeter_Timer();
    EXPECT_EQ(w.site.panel, " ");
    w.profile("0", "5");
    w.meter.tmrCheckPingMeter_Timer();
    EXPECT_EQ(w.site.panel, "Ping aus ");
}

}  // namespace
