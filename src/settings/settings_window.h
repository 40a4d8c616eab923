#pragma once
// The one engine of the settings windows: builds a window from its WindowTable (tabs, switches,
// values, read-back steps) and runs its setters, its connection poller and its read-back.

#include "settings/held_controls.h"
#include "settings/model/retrieve_run.h"
#include "settings/model/server_link.h"
#include "settings/model/value_check.h"
#include "settings/model/weapon_batches.h"
#include "settings/model/window_table.h"
#include "settings/switch_groups.h"

#include "base/transport/rcon_transport.h"
#include "base/transport/request.h"
#include "platform/clock.h"
#include "ui/form.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>
#include <vector>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSlider;
class QTabBar;
class QVBoxLayout;

namespace base {
class RconTransport;
}

namespace settings {

class PageBuilder;

class SettingsWindow : public ui::Form {
public:
    SettingsWindow(const WindowTable& table, platform::Services& services, ui::Forms& forms,
                   ServerLink& link);
    ~SettingsWindow() override;

    // The opening: captions, then the read-back when connected and the profile asks for it.
    void Form_Load() override;

    const WindowTable& table() const { return m_table; }
    const RetrieveRun& run() const { return m_run; }
    const WeaponBatches& batches() const { return m_batches; }
    bool retrieving() const { return m_run.running(); }

    // A control the window made, by the name its table gives it, or null: for what the window
    // binds once it is built, and for a reader from outside. The handlers reach their controls
    // through their rows.
    template <typename T = QWidget>
    T* control(const QString& name) const {
        return m_held.named<T>(name);
    }
    // The bold button of the switch that holds the named button, or null.
    QAbstractButton* markedOf(const QString& button) const;

    // The controls every settings window has.
    QLabel* lblWindowTitle = nullptr;
    QTabBar* ts1 = nullptr;
    QPushButton* cmdGetServerInfo = nullptr;
    QPushButton* cmdOK = nullptr;
    QProgressBar* pbGetServerInfo = nullptr;
    QLabel* lblGetServerInfo = nullptr;
    platform::Timer tmrGetServerInfo;
    platform::Timer tmrCheckIfConnected;

    static constexpr int kPollerIntervalMs = 200;

protected:
    ServerLink& link() { return m_link; }
    base::RconTransport& transport();

    // True, after telling the admin with the field's caption, when text may not go out.
    bool refuseTypedValue(const QString& fieldCaption, const QString& text, bool quoted,
                          ValueCheck check);
    // The same where the window may be gone: the box has only the services.
    static bool refuseTypedValue(const platform::Services& services, const QString& fieldCaption,
                                 const QString& text, bool quoted, ValueCheck check);
    // False, when the admin answers No, for a box that still shows "(not read)": the server's
    // value was never read and nothing was typed, so Set would blank the cvar unasked.
    bool confirmEmptyUnread(const QLineEdit* box, const QString& cvar);
    // The caption a label shows now (translated), without its colon, for messages; fallback
    // where the row has no label.
    QString fieldCaption(const QLabel* label, const char* fallback) const;

    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    // The steps of the build: the title and corner picture, the tab strip, the pages the table's
    // rows make, the retrieve bar and OK, and what the window keeps of the controls its rows name
    // (the weapon batches' bars, the sliders' readings, the buttons a poll holds, the controls
    // each read-back step sets).
    void buildHeader(QVBoxLayout& outer);
    void buildTabs(QVBoxLayout& outer);
    void buildPages(QVBoxLayout& outer, PageBuilder& builder);
    void buildBottom(QVBoxLayout& outer, PageBuilder& builder);
    void holdTableControls();
    void holdReadBackControls();

    void ts1_Click(int index);
    void cmdGetServerInfo_Click();
    void cmdOK_Click();
    void tmrCheckIfConnected_Timer();

    void ShowSettingsTab(int index);
    void UpdateConnectedButtons();
    void BeginRetrieve();
    void switchClicked(const FormRow& row, const ButtonSpec& spec, QPushButton* button);
    void weaponClicked(const FormRow& row, int digit);
    void batchClicked(const ButtonSpec& spec);
    void showBatchCount(const QString& bar, int count);
    void fixWeaponLabels();
    // OK and the close box: every batch stops at once, and the window goes.
    void unloadWindow();
    void setClicked(const FormRow& row);
    void clearClicked(const FormRow& row);
    QString prefixOf(const FormRow& row) const;
    void markButton(QWidget* button);

    void showWaiting(bool waiting);
    void queryStep(const ReadBackRow& row);
    void parseStep(const ReadBackRow& row);
    // The row's query got no answer: its controls show no state, and the end names it.
    void notRead(const ReadBackRow& row, const QString& queried);
    // The server is silent: the rows after row are named as not read, and the run ends.
    void endSilentRun(const ReadBackRow& row);
    QString queryOf(const ReadBackRow& row) const;
    // The label beside slider: its position, or "(not read)".
    void showReading(QSlider* slider, std::optional<int> position);
    void endOfRun();

    // The controls of one read-back step: those its row names, in the row's order (null where
    // it names none).
    struct ReadBackControls {
        std::array<QWidget*, 4> controls{};
        std::array<QWidget*, 2> also{};
    };
    const ReadBackControls& controlsOf(const ReadBackRow& row) const;

    const WindowTable& m_table;
    ServerLink& m_link;
    HeldControls m_held;
    QList<QPointer<QWidget>> m_frames;
    // Each tab's page, and the page it shows under Call of Duty 2 and 4 (null for the same).
    std::vector<std::array<QWidget*, 2>> m_tabPages;
    std::vector<ReadBackControls> m_readBackControls;
    QHash<QSlider*, QLabel*> m_readings;
    // The weapon batches' bars, by the name the batches count on.
    QHash<QString, QProgressBar*> m_bars;
    QList<QPointer<QWidget>> m_pollerButtons;
    SwitchGroups m_switches;
    RetrieveRun m_run;
    QString m_queried;
    base::Ticket m_query;
    // While another window's read-back runs first: the state label's own caption meanwhile.
    bool m_waiting = false;
    QString m_stateCaption;
    // The cvars of this run that were not read, in the order asked.
    QStringList m_unread;
    // The queries of this run the server refused, named at the run's end (the console is cleared
    // there): those alike in one line; a refused password ends the run, in a box.
    std::vector<base::RefusedRead> m_refused;
    // The close box came during a read-back: the window goes when the run has ended.
    bool m_closeAsked = false;
    WeaponBatches m_batches;
};

}  // namespace settings
