// The update check against a real HTTP answer on the loopback: the main window's timers run on
// virtual time, the request goes over 127.0.0.1 to a responder the test starts, and the test
// waits for the answer on the real clock, bounded.
#include "../core/join_update_rig.h"
#include "local_http_server.h"
#include "real_wait.h"

#include "core/assembly/main_window_parts.h"
#include "core/update/update_check.h"
#include "platform/qt_clock.h"
#include "platform/qt_http.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>

namespace {

// Handles real events until pred() holds or maxMs of real time have passed.
bool waitReal(const std::function<bool()>& pred, std::int64_t maxMs) {
    platform::QtClock clock;
    return RunRealUntil(clock, pred, maxMs);
}

TEST(UpdateIntegration, TheVersionFileFromALocalServer) {
    const struct {
        const char* name;
        std::optional<int> status;  // none: the server never answers
        QByteArray body;
        const char* announced;
        bool blinks;
        int requests;
    } rows[] = {
        {"newer", 200, "<ver>9.2</ver>", "9.2", true, 1},
        {"the same", 200, "<ver>9.1</ver>\r\n", "9.1", false, 1},
        {"older", 200, "<ver>9.0</ver>", "9.0", false, 1},
        {"markers in capitals", 200, "<VER>9.1 beta</VER>", "9.1", false, 1},
        {"no marker", 200, "version 9.2", "", false, 1},
        {"an empty body, every try", 200, "", "", false, 3},
        {"not found", 404, "<ver>9.2</ver>", "", false, 1},
        {"no answer", std::nullopt, "", "", false, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        LocalHttpServer server;
        ASSERT_TRUE(server.listening());
        if (row.status)
            server.answer(*row.status, row.body);
        platform::QtHttp http;
        JoinUpdateRig rig;
        rig.world.services.http = &http;
        rig.setPref("Settings", "CheckForUpdate", "1");
        rig.setPref("Web", "UpdateServer", server.address());
        core::frmMain& main = rig.load();
        new core::UpdateCheck(core::UpdateControlsOf(main), core::UpdateCheck::Options{300, 3});

        rig.world.run(1000);
        ASSERT_FALSE(main.tmrCheckUpdate.enabled()) << "the fetch has begun";
        ASSERT_TRUE(waitReal([&main] { return main.tmrCheckUpdate.enabled(); }, 5000));
        rig.world.run(1000 + 700);

        EXPECT_EQ(server.requests().size(), row.requests);
        EXPECT_EQ(server.requests().value(0), "GET /updater/9.1/check.update HTTP/1.1");
        EXPECT_EQ(main.lblNewVersion->text(), row.announced);
        EXPECT_EQ(main.tmrCheckUpdateFlash.enabled(), row.blinks);
        EXPECT_EQ(main.mnuCheckUpdate->isVisible(), row.blinks);
        EXPECT_FALSE(main.tmrCheckUpdate.enabled());
    }
}

}  // namespace
