#pragma once
// The weapon batches of a window: each runs on a timer of its own and sends one command a tick,
// the next an interval after the one before went, and the batches of one group count their
// steps on the group's one progress bar, whose value is their whole run state.

#include "settings/model/window_table.h"

#include "base/transport/request.h"
#include "platform/clock.h"

#include <QString>

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace settings {

class WeaponBatches {
public:
    struct Link {
        std::function<bool()> connected;
        // SendCommand: while not connected it sends nothing and shows its box; sent runs once
        // the command went out; a command still queued when lifetime ends is dropped; one the
        // server does not answer is counted in the batch's tally.
        std::function<void(const QString& command, std::function<void()> sent,
                           base::Lifetime lifetime, std::shared_ptr<base::Unanswered> tally)>
            send;
        // A batch begins: the tally its commands are counted in (none: each is named alone).
        std::function<std::shared_ptr<base::Unanswered>()> tally = [] { return nullptr; };
        // A bar's count changed.
        std::function<void(const QString& bar, int count)> shown;
    };

    WeaponBatches(platform::Clock& clock, std::span<const WeaponBatchRow> rows, Link link);
    ~WeaponBatches();
    WeaponBatches(const WeaponBatches&) = delete;
    WeaponBatches& operator=(const WeaponBatches&) = delete;

    // The click of a batch button: its timer starts; a batch under way goes on unchanged.
    void start(const QString& button);
    // The window closes: no batch sends another step.
    void stopAll();

    bool running(const QString& button) const;
    // The bar's count (0 at rest) and its step count, the steps of each batch on it.
    int count(const QString& bar) const;
    int steps(const QString& bar) const;

    // The command of step k (from 1) of a batch.
    static QString Command(const WeaponBatchRow& row, int step);
    static int StepCount(const WeaponBatchRow& row) { return static_cast<int>(row.cvars.size()); }

private:
    struct Bar {
        QString name;
        int count = 0;
        int steps = 0;
    };
    struct Batch {
        const WeaponBatchRow* row;
        Bar* bar;
        std::unique_ptr<platform::Timer> timer;
        // The last step's command waits for its turn on the wire: the next step holds, so the
        // bar counts what went out.
        bool waiting = false;
        // Let go at the batch's end, so its unanswered commands are named once they are known.
        std::shared_ptr<base::Unanswered> tally;
    };

    void tick(Batch& batch);
    void refuse(Batch& batch, int step);
    void show(Bar& bar, int count);
    Bar* barNamed(const QString& name) const;
    const Batch* batchOf(const QString& button) const;

    Link m_link;
    std::vector<std::unique_ptr<Bar>> m_bars;
    std::vector<Batch> m_batches;
    // While one batch's not-connected box is open, the others that meet the closed channel stop
    // without a box of their own.
    bool m_boxOpen = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    // What the queued steps live by: stopAll drops them.
    std::shared_ptr<int> m_steps = std::make_shared<int>(0);
};

}  // namespace settings
