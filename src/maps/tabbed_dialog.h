#pragma once
// The frame both the maps and the gametype windows are built in: a fixed-size dialog with the
// dialogs' picture, a big title, a tab strip over pages lying on one spot, and OK, which unloads
// the window like its close box.

#include "maps/model/placement.h"

#include "ui/controls.h"
#include "ui/form.h"

#include <QList>

class QLabel;
class QPushButton;
class QTabBar;

namespace maps {

class TabbedDialog : public ui::Form {
public:
    QLabel* lblWindowTitle = nullptr;
    QTabBar* ts1 = nullptr;
    QPushButton* cmdOK = nullptr;

    // The page of each tab, in tab order.
    const QList<QWidget*>& pages() const { return m_pages; }
    // index from 0: its page shows and every other page hides; any other index changes nothing.
    void ts1_Click(int index);
    void cmdOK_Click();

protected:
    // caption: the window's own caption, fixed in every language. size: the inner size in twips.
    TabbedDialog(const QString& name, const QString& caption, QSize size, Placement placement,
                 platform::Services& services, ui::Forms& forms);

    // A tab and its page, a borderless container where every page lies, hidden until chosen.
    void addPage(const QString& tabText, QWidget* page);
    QWidget* addPage(const QString& tabText, const char* frame);
    // Where the pages lie in the window.
    ui::DesignPlace pagePlace() const;
    // The title: the words given, in the title font, sized to its text.
    void setTitle(const QString& title);
    // The words of [General] key in the chosen language, "english" in English.
    QString generalWord(const char* key, const char* english);

    void closeEvent(QCloseEvent* event) override;

private:
    QSize m_size;
    QList<QWidget*> m_pages;
};

}  // namespace maps
