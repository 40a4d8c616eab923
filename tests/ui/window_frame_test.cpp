// A window's frame description: the Qt flags each kind of frame the windows use stands for, and
// what applying it does to a window's size and placement.
#include "ui/window_frame.h"
#include "platform/services.h"
#include "ui/forms.h"
#include "ui/twips.h"

#include <gtest/gtest.h>

namespace {

using Frame = ui::WindowFrame;

// One row pairs a frame with the exact flags it stands for. The first test compares all the flags,
// the second only the window type and the title bar boxes, since Qt may add hints of its own to a
// real form.
struct FlagsCase {
    const char* name;
    Frame frame;
    Qt::WindowFlags flags;
};

// In the CaptionOnly rows CustomizeWindowHint switches off Qt's default title bar hints, so each
// wanted part has to be named beside it. The CaptionAndMenu row expects no such hint. A default
// frame expects plain Qt::Window, which leaves the title bar to Qt and the desktop.
const FlagsCase kFlagsCases[] = {
    {"PlainWindow", {}, Qt::Window},
    {"ToolWithoutBoxes",
     {.kind = Frame::Kind::Tool, .titleBar = Frame::TitleBar::CaptionOnly},
     Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint},
    {"ToolWithCloseBox",
     {.kind = Frame::Kind::Tool, .titleBar = Frame::TitleBar::CaptionOnly, .closeBox = true},
     Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint},
    {"ToolOnTop",
     {.kind = Frame::Kind::Tool, .titleBar = Frame::TitleBar::CaptionOnly, .alwaysOnTop = true},
     Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint},
    {"DialogWithCloseBox",
     {.kind = Frame::Kind::Dialog, .titleBar = Frame::TitleBar::CaptionOnly, .closeBox = true},
     Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint},
    {"FixedDialogWithoutCloseBox",
     {.kind = Frame::Kind::Dialog,
      .titleBar = Frame::TitleBar::CaptionOnly,
      .fixedDialogFrame = true},
     Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint},
    {"FixedDialogWithMenu",
     {.kind = Frame::Kind::Dialog,
      .titleBar = Frame::TitleBar::CaptionAndMenu,
      .closeBox = true,
      .fixedDialogFrame = true},
     Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
         Qt::WindowCloseButtonHint},
};

// The order of the members matters: forms is built from services, and members are constructed in
// the order they are declared. Each test gets a fresh pair.
class WindowFrameTest : public ::testing::Test {
protected:
    platform::Services services;
    ui::Forms forms{services};
};

TEST_F(WindowFrameTest, EachFrameStandsForItsQtFlags) {
    for (const FlagsCase& row : kFlagsCases) {
        // All rows share one EXPECT line, so the trace is what tells which row failed.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ui::WindowFlagsOf(row.frame), row.flags);
    }
}

// What the desktop is told, after Qt's own adjustments: no minimise or maximise box on a title
// bar that names its boxes, and the close box only where asked for.
TEST_F(WindowFrameTest, TheTitleBarHasOnlyTheBoxesItNames) {
    for (const FlagsCase& row : kFlagsCases) {
        SCOPED_TRACE(row.name);
        // Each row gets a new form, so flags set for one frame can't carry over into the next.
        ui::Form form(QStringLiteral("frmFramed"), services, forms);
        ui::SetFrame(form, row.frame);
        const Qt::WindowFlags shown = form.windowFlags();
        EXPECT_EQ(shown & Qt::WindowType_Mask, row.flags & Qt::WindowType_Mask);
        // A Desktop title bar names no boxes, so there is nothing to hold the shown flags to
        // beyond the window type.
        if (row.frame.titleBar == Frame::TitleBar::Desktop)
            continue;
        // This hint combines the minimise and maximise bits, so the check fails if either of them
        // is set.
        EXPECT_FALSE(shown & Qt::WindowMinMaxButtonsHint);
        EXPECT_EQ(shown.testFlag(Qt::WindowCloseButtonHint), row.frame.closeBox);
    }
}

TEST_F(WindowFrameTest, TheSizeIsFixedGivenOrLeftToTheWindow) {
    // At 15 twips to the pixel (96 dpi) this would be 321 by 100 pixels. The expected size goes
    // through the same conversion the windows use, so the test doesn't depend on that ratio.
    const QSize given(ui::TwipsToPixels(4815), ui::TwipsToPixels(1500));
    {
        ui::Form form(QStringLiteral("frmFixed"), services, forms);
        ui::SetFrame(form,
                     {.sizing = Frame::Sizing::Fixed, .widthTwips = 4815, .heightTwips = 1500});
        EXPECT_EQ(form.size(), given);
        // A minimum and maximum equal to the size are what stop the user from resizing the window.
        EXPECT_EQ(form.minimumSize(), given);
        EXPECT_EQ(form.maximumSize(), given);
    }
    {
        ui::Form form(QStringLiteral("frmResizable"), services, forms);
        ui::SetFrame(form,
                     {.sizing = Frame::Sizing::Initial, .widthTwips = 4815, .heightTwips = 1500});
        EXPECT_EQ(form.size(), given);
        // QWIDGETSIZE_MAX is Qt's default maximum, so the given size is just a start and the
        // window can still grow.
        EXPECT_EQ(form.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    }
    {
        ui::Form form(QStringLiteral("frmOwnSize"), services, forms);
        // This size is unlike the one in the frame. The frame gives no sizing, so its twips must
        // be ignored and the form must stay at 123 by 45.
        form.resize(123, 45);
        ui::SetFrame(form, {.widthTwips = 4815, .heightTwips = 1500});
        EXPECT_EQ(form.size(), QSize(123, 45));
    }
}

TEST_F(WindowFrameTest, ThePlacementIsTheFrames) {
    ui::Form form(QStringLiteral("frmPlaced"), services, forms);
    ui::SetFrame(form, {.placement = ui::Placement::CentreOnScreen});
    EXPECT_EQ(form.placement(), ui::Placement::CentreOnScreen);
}

}  // namespace
