#pragma once
// The log viewer frmLogViewer: one resizable window that shows a log, read-only, and can open any
// .log file. A second log replaces the one shown. A log of a million lines shows without a wait:
// it is read a slice a turn of the loop into a line store that the box shows from its top.

#include "desktop/log/log_fill.h"

#include "base/transport/line_store.h"
#include "ui/form.h"

#include <cstdint>

class QAction;
class QCloseEvent;
class QLabel;
class QMenuBar;
class QStatusBar;

namespace ui {
class ConsoleBox;
}

namespace desktop {

class frmLogViewer : public ui::Form {
public:
    static constexpr char kName[] = "frmLogViewer";
    // Between two slices of a log: clicks, replies and paints go first.
    static constexpr int kFillGapMs = 1;

    frmLogViewer(platform::Services& services, ui::Forms& forms);
    ~frmLogViewer() override;

    void Form_Load() override;
    void mnuOpen_Click();
    void mnuExit_Click();

    // Panel 1 of the status bar: the name of the log shown from the logger's list.
    void setLogName(const QString& name);
    // The log at path in place of the one shown, as plain text whatever it holds: its first slice
    // at once, the rest a slice a turn. A file that is missing or cannot be read gets
    // LoadTextFile's box; the viewer is then empty.
    void openLog(const QString& path);
    // The log shown is still being read in.
    bool filling() const { return m_fill.filling(); }
    const base::LineStore& log() const { return m_log; }

    QMenuBar* menuBar = nullptr;
    QAction* mnuFile = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* mnuExit = nullptr;
    ui::ConsoleBox* rtb1 = nullptr;
    QStatusBar* sb1 = nullptr;
    QLabel* sb1Panel1 = nullptr;
    QLabel* sb1Panel2 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fillSlice();
    void stopFill();

    base::LineStore m_log;
    LogFill m_fill{m_log};
    std::uint64_t m_fillTask = 0;
};

}  // namespace desktop
