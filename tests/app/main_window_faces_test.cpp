// The faces of the main window the program builds: every control each face declares is found
// there by its name and type, so a name mistyped in a face fails here, not in the admin's hands.
#include "program_rig.h"

#include "app/main_window_faces.h"
#include "core/assembly/main_window_parts.h"
#include "core/main/line_control.h"
#include "core/main/main_status_bar.h"
#include "ui/console_box.h"

// Complete types, for the controls the faces hold.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include <utility>

namespace {

TEST(MainWindowFaces, FindEveryControlTheyDeclareOnTheMainWindow) {
    ProgramRig rig;
    core::frmMain* main = rig.start();
    ASSERT_NE(main, nullptr);

    const std::pair<const char*, QStringList> unfilled[] = {
        {"ConnectControls", ui::UnfilledControls(core::ConnectControlsOf(*main))},
        {"ConsoleControls", ui::UnfilledControls(core::ConsoleControlsOf(*main))},
        {"CommandControls", ui::UnfilledControls(core::CommandControlsOf(*main))},
        {"JoinControls", ui::UnfilledControls(core::JoinControlsOf(*main))},
        {"UpdateControls", ui::UnfilledControls(core::UpdateControlsOf(*main))},
        {"ProfileControls", ui::UnfilledControls(core::ProfileControlsOfMain(*main))},
        {"TrayWindowControls", ui::UnfilledControls(app::TrayWindowControlsOf(*main))},
        {"KeysWindowControls", ui::UnfilledControls(app::KeysWindowControlsOf(*main))},
        {"ChatWindowControls", ui::UnfilledControls(app::ChatWindowControlsOf(*main))},
        {"CommunicationControls", ui::UnfilledControls(app::CommunicationControlsOf(*main))},
    };
    for (const auto& [face, names] : unfilled)
        EXPECT_TRUE(names.isEmpty()) << face << " lacks " << names.join(u' ').toStdString();
}

}  // namespace
