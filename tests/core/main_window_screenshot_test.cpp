// Renders the main window offscreen at its design size and at the minimum to PNG files in the
// build folder, for a person to look at; the test itself checks only that they were written.
#include "support/main_window_rig.h"

#include "core/main/main_layout.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>

namespace {

TEST(MainWindowScreenshot, DesignAndMinimumSizes) {
    struct Row {
        const char* file;
        int width;
        int height;
    };
    const Row rows[] = {
        {"frmMain-design.png", core::kMainDesignWidth, core::kMainDesignHeight},
        {"frmMain-minimum.png", core::kMainMinWidth, core::kMainMinHeight},
        {"frmMain-wide.png", 18000, 11000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        MainWindowRig rig;
        rig.writeFile("Logs/Console/Commands.log", "status\r\n");
        core::frmMain& main = rig.load();
        main.txtServerIP->setText("192.168.1.20");
        main.txtServerPORT->setText("28960");
        main.txtServerRCON->setText("secret");
        main.txtServerNAME->setText("Admin");
        main.console().append(
            QStringLiteral("\r\n----------------------\r\n[12:00:00] status\r\n"
                           "----------------------\r\nmap: mp_crash\r\n"
                           "num score ping guid name lastmsg address"));
        main.setOuterSize(row.width, row.height);
        rig.world.run(100);
        const QString path = QCoreApplication::applicationDirPath() + u'/' + row.file;
        ASSERT_TRUE(main.grab().save(path));
        EXPECT_TRUE(QFile::exists(path));
    }
}

}  // namespace
