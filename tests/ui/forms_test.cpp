// The window registry: windows load when first shown, are found while loaded, and go when
// unloaded, after the box that is open then has answered.
#include "ui/forms.h"
#include "platform/qt_dialogs.h"
#include "platform/services.h"
#include "ui/form.h"

#include "support/settle.h"
#include "support/shown_dialog.h"
#include "support/transport_rig.h"

#include "base/transport/request.h"
#include "platform/clock.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

struct Counting : ui::Form {
    Counting(platform::Services& services, ui::Forms& forms, int& loads, bool unloadAtLoad)
        : Form(QStringLiteral("frmCounting"), services, forms),
          m_loads(loads),
          m_unloadAtLoad(unloadAtLoad) {}

    void Form_Load() override {
        ++m_loads;
        if (m_unloadAtLoad)
            forms().unload(formName());
    }

    // A handler that asks, then goes on with what the box answered.
    void cmdAsk_Click() {
        const Loaded loaded = loadedGuard();
        const platform::MsgAnswer answer = services().dialogs->messageBox(
            QStringLiteral("Sure?"), QStringLiteral("Ask"), platform::MsgIcon::Question,
            platform::MsgButtons::YesNo);
        m_answered = answer == platform::MsgAnswer::Yes;
        m_loadedAfterBox = static_cast<bool>(loaded);
    }

    int& m_loads;
    bool m_unloadAtLoad;
    bool m_answered = false;
    bool m_loadedAfterBox = false;
};

void runDeferredDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class FormsTest : public ::testing::Test {
protected:
    void SetUp() override { registerCounting(false); }

    void registerCounting(bool unloadAtLoad) {
        forms.registerForm(QStringLiteral("frmCounting"),
                           [this, unloadAtLoad](platform::Services& s, ui::Forms& f) {
                               ++constructed;
                               return new Counting(s, f, loads, unloadAtLoad);
                           });
    }

    platform::Services services;
    ui::Forms forms{services};
    int constructed = 0;
    int loads = 0;
};

TEST_F(FormsTest, AWindowIsLoadedOnceWhenFirstShownAndFoundByName) {
    EXPECT_EQ(forms.find(QStringLiteral("frmCounting")), nullptr);
    EXPECT_EQ(constructed, 0);

    ui::Form* shown = forms.show(QStringLiteral("frmCounting"));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->formName(), QStringLiteral("frmCounting"));
    EXPECT_EQ(forms.find(QStringLiteral("frmCounting")), shown);
    EXPECT_EQ(forms.find<Counting>(QStringLiteral("frmCounting")), shown);

    EXPECT_EQ(forms.show(QStringLiteral("frmCounting")), shown);
    EXPECT_EQ(constructed, 1);
    EXPECT_EQ(loads, 1);
}

TEST_F(FormsTest, UnloadDestroysTheWindowLaterAndTheNextShowLoadsANewOne) {
    QPointer<ui::Form> first = forms.show(QStringLiteral("frmCounting"));
    forms.unload(QStringLiteral("frmCounting"));

    // A handler of the window may still be running: it goes when the event loop runs.
    EXPECT_EQ(forms.find(QStringLiteral("frmCounting")), nullptr);
    ASSERT_FALSE(first.isNull());
    EXPECT_FALSE(first->isVisible());
    runDeferredDeletes();
    EXPECT_TRUE(first.isNull());

    ui::Form* second = forms.show(QStringLiteral("frmCounting"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(constructed, 2);
    EXPECT_EQ(loads, 2);
}

TEST_F(FormsTest, TheLoadedGuardHoldsUntilTheWindowIsUnloaded) {
    ui::Form* first = forms.show(QStringLiteral("frmCounting"));
    const ui::Form::Loaded loaded = first->loadedGuard();
    EXPECT_TRUE(loaded);
    forms.hide(QStringLiteral("frmCounting"));
    EXPECT_TRUE(loaded);

    // Unloaded: no longer loaded though not destroyed yet, and a new window of that name has a
    // guard of its own.
    forms.unload(QStringLiteral("frmCounting"));
    EXPECT_FALSE(loaded);
    ui::Form* second = forms.show(QStringLiteral("frmCounting"));
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(second->loadedGuard());
    runDeferredDeletes();
    EXPECT_FALSE(loaded);

    // A window the registry never loaded is loaded while it lives.
    std::optional<Counting> unregistered;
    unregistered.emplace(services, forms, loads, false);
    const ui::Form::Loaded own = unregistered->loadedGuard();
    EXPECT_TRUE(own);
    unregistered.reset();
    EXPECT_FALSE(own);
}

TEST_F(FormsTest, HideKeepsTheWindowLoaded) {
    ui::Form* shown = forms.show(QStringLiteral("frmCounting"));
    forms.hide(QStringLiteral("frmCounting"));

    EXPECT_FALSE(shown->isVisible());
    EXPECT_EQ(forms.find(QStringLiteral("frmCounting")), shown);
}

TEST_F(FormsTest, ANameThatIsNotRegisteredDoesNothing) {
    EXPECT_FALSE(forms.isRegistered(QStringLiteral("frmNothing")));
    EXPECT_EQ(forms.show(QStringLiteral("frmNothing")), nullptr);
    EXPECT_EQ(forms.load(QStringLiteral("frmNothing")), nullptr);
    forms.hide(QStringLiteral("frmNothing"));
    forms.unload(QStringLiteral("frmNothing"));
    EXPECT_EQ(forms.find(QStringLiteral("frmNothing")), nullptr);
    EXPECT_EQ(constructed, 0);
}

TEST_F(FormsTest, AWindowUnloadedWhileItsBoxIsOpenGoesWhenTheBoxHasAnswered) {
    platform::QtDialogs dialogs;
    services.dialogs = &dialogs;
    QPointer<Counting> window = dynamic_cast<Counting*>(forms.show(QStringLiteral("frmCounting")));
    ASSERT_NE(window, nullptr);
    QApplication::setActiveWindow(window);

    QObject context;
    const QWidget* owner = nullptr;
    QPointer<QMessageBox> open;
    bool stayed = false;
    // Inside the box's loop the window is unloaded (a timer, the admin's close), and the event
    // loop runs on: whatever it deletes later goes in that time.
    whenShown<QMessageBox>(context, [&](QMessageBox* box) {
        owner = box->parentWidget();
        open = box;
        forms.unload(QStringLiteral("frmCounting"));
        EXPECT_EQ(forms.find(QStringLiteral("frmCounting")), nullptr);
        whenShown<QWidget>(context, [&](QWidget*) {
            stayed = !window.isNull() && !open.isNull() && open->isVisible();
            if (open)
                open->button(QMessageBox::Yes)->click();
        });
    });
    window->cmdAsk_Click();

    EXPECT_EQ(owner, window);
    EXPECT_TRUE(stayed);
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->m_answered);
    // Still there for its handler, but no longer loaded: the handler goes no further.
    EXPECT_FALSE(window->m_loadedAfterBox);
    EXPECT_FALSE(window->isVisible());
    runDeferredDeletes();
    EXPECT_TRUE(window.isNull());
}

TEST_F(FormsTest, AWindowThatUnloadsItselfAtLoadIsNotShown) {
    registerCounting(true);
    EXPECT_EQ(forms.show(QStringLiteral("frmCounting")), nullptr);
    EXPECT_EQ(forms.find(QStringLiteral("frmCounting")), nullptr);
    EXPECT_EQ(loads, 1);
    runDeferredDeletes();
}

}  // namespace

// Closed while its action's query is under way, a window gives the action up with it, or, when
// it finishes what it began, stays loaded but hidden until the action has ended; shown again
// meanwhile, it stays.
TEST(FormChains, AnUnloadEndsTheChainsOrWaitsUntilTheyHaveEnded) {
    struct Case {
        const char* name;
        ui::ChainsAtUnload chains;
        bool shownAgain;
        bool ran;
        bool loadedAfter;
    };
    const Case cases[] = {
        {"ended with the window", ui::ChainsAtUnload::End, false, false, false},
        {"finished, then unloaded", ui::ChainsAtUnload::Finish, false, true, false},
        {"finished, shown again meanwhile", ui::ChainsAtUnload::Finish, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TransportRig rig(simserver::Game::CoD4, QStringLiteral("pw"), QStringLiteral("cod4"));
        const QString name = QStringLiteral("frmChained");
        rig.forms.registerForm(name, [&c, &name](platform::Services& s, ui::Forms& f) {
            auto* window = new ui::Form(name, s, f);
            window->setChainsAtUnload(c.chains);
            return window;
        });
        QPointer<ui::Form> window = rig.forms.show(name);
        bool ran = false;
        window->chains().ask(
            *rig.rcon, {.command = QStringLiteral("status"),
                        .settleMs = 1000,
                        .fromAsked = true,
                        .done = [&ran](const base::CaptureReply& reply) { ran = reply.replied; }});
        bool loadedWhenClosed = true;
        rig.world.clock.schedule(100, [&] {
            rig.forms.unload(name);
            loadedWhenClosed = rig.forms.find(name) == window;
        });
        if (c.shownAgain)
            rig.world.clock.schedule(200, [&] { rig.forms.show(name); });
        rig.world.run(2000);
        rig.world.clock.flushEvents();

        EXPECT_EQ(loadedWhenClosed, c.chains == ui::ChainsAtUnload::Finish);
        EXPECT_EQ(ran, c.ran);
        EXPECT_EQ(rig.forms.find(name) != nullptr, c.loadedAfter);
        EXPECT_EQ(window.isNull(), !c.loadedAfter);
        if (window) {
            EXPECT_TRUE(window->isVisible());
        }
    }
}

// A test's wait for what a click began ends at a bound, as a failure at the line that waited
// naming what did not end, rather than hanging: work that waits on time runs out of virtual time,
// work that goes on turn after turn with no time passing runs out of the clock's tasks. A
// window's chains that have ended, or a window that has gone, are settled at once.
TEST(SettleChains, WhatNeverEndsFailsAtABoundAndWhatEndedIsSettled) {
    TransportRig rig(simserver::Game::CoD4, QStringLiteral("pw"), QStringLiteral("cod4"));
    platform::SimClock& clock = rig.world.clock;
    platform::Timer ticking(clock, 1000, true);
    bool turning = false;
    std::function<void()> turn = [&] {
        if (turning)
            clock.schedule(0, turn);
    };
    const auto never = [] { return false; };
    struct Case {
        const char* name;
        std::function<void()> start;
        const char* bound;
    } cases[] = {
        {"waiting on time", [] {}, "ms of virtual time"},
        {"turn after turn",
         [&] {
             turning = true;
             clock.schedule(0, turn);
         },
         "tasks of the clock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.start();
        testing::TestPartResultArray failures;
        bool settled = true;
        int waitedAt = 0;
        {
            const testing::ScopedFakeTestPartResultReporter intercept(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                &failures);
            waitedAt = __LINE__ + 1;
            settled = RunUntilSettled(clock, never, "the work was");
        }
        EXPECT_FALSE(settled);
        ASSERT_EQ(failures.size(), 1);
        const std::string message = failures.GetTestPartResult(0).message();
        EXPECT_NE(message.find("the work was still under way after"), std::string::npos) << message;
        EXPECT_NE(message.find(c.bound), std::string::npos) << message;
        EXPECT_EQ(failures.GetTestPartResult(0).line_number(), waitedAt);
        turning = false;
    }

    rig.forms.registerForm(QStringLiteral("frmChained"), [](platform::Services& s, ui::Forms& f) {
        return new ui::Form(QStringLiteral("frmChained"), s, f);
    });
    QPointer<const ui::Form> window = rig.forms.show(QStringLiteral("frmChained"));
    bool ran = false;
    rig.forms.find(QStringLiteral("frmChained"))
        ->chains()
        .ask(*rig.rcon, {.command = QStringLiteral("status"),
                         .settleMs = 1000,
                         .fromAsked = true,
                         .done = [&ran](const base::CaptureReply&) { ran = true; }});
    EXPECT_TRUE(SettleChains(clock, window));
    EXPECT_TRUE(ran);
    rig.forms.unload(QStringLiteral("frmChained"));
    rig.world.clock.flushEvents();
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(SettleChains(clock, window));
}
