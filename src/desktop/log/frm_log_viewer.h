#pragma once
// The log viewer frmLogViewer: one resizable window that shows a log, read-only, and can open any
// .log file. A second log replaces the one shown.

#include "ui/form.h"

class QAction;
class QLabel;
class QMenuBar;
class QPlainTextEdit;
class QStatusBar;

namespace desktop {

class frmLogViewer : public ui::Form {
public:
    static constexpr char kName[] = "frmLogViewer";

    frmLogViewer(platform::Services& services, ui::Forms& forms);

    void Form_Load() override;
    void mnuOpen_Click();
    void mnuExit_Click();

    // Panel 1 of the status bar: the name of the log shown from the logger's list.
    void setLogName(const QString& name);
    // The log's text, as plain text whatever it holds.
    void showLog(const QString& text);

    QMenuBar* menuBar = nullptr;
    QAction* mnuFile = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* mnuExit = nullptr;
    QPlainTextEdit* rtb1 = nullptr;
    QStatusBar* sb1 = nullptr;
    QLabel* sb1Panel1 = nullptr;
    QLabel* sb1Panel2 = nullptr;
};

}  // namespace desktop
