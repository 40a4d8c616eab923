#include "weapon_batches.h"

namespace settings {

WeaponBatches::WeaponBatches(platform::Clock& clock, std::span<const WeaponBatchRow> rows,
                             Link link)
    : m_link(std::move(link)) {
    for (const WeaponBatchRow& row : rows) {
        const QString barName = QString::fromLatin1(row.bar);
        Bar* bar = barNamed(barName);
        if (!bar) {
            m_bars.push_back(std::make_unique<Bar>(Bar{barName, 0, StepCount(row)}));
            bar = m_bars.back().get();
        }
        m_batches.push_back(
            {&row, bar, std::make_unique<platform::Timer>(clock, row.intervalMs), false, nullptr});
    }
    // The batches stand still from here on, so each tick handler may hold its own.
    for (Batch& batch : m_batches)
        batch.timer->setOnTick([this, &batch] { tick(batch); });
}

WeaponBatches::~WeaponBatches() {
    *m_alive = false;
}

QString WeaponBatches::Command(const WeaponBatchRow& row, int step) {
    const QByteArray digits(row.digits);
    const char digit = digits.size() == 1 ? digits[0] : digits.at(step - 1);
    return QString::fromLatin1(row.cvars[step - 1]) + u' ' + QLatin1Char(digit);
}

void WeaponBatches::start(const QString& button) {
    if (const Batch* batch = batchOf(button))
        batch->timer->setEnabled(true);
}

void WeaponBatches::stopAll() {
    for (Batch& batch : m_batches) {
        batch.timer->setEnabled(false);
        batch.waiting = false;
        batch.tally.reset();
    }
    // Steps still waiting for their turn on the wire stop too.
    m_steps = std::make_shared<int>(0);
}

bool WeaponBatches::running(const QString& button) const {
    const Batch* batch = batchOf(button);
    return batch && batch->timer->enabled();
}

int WeaponBatches::count(const QString& bar) const {
    const Bar* found = barNamed(bar);
    return found ? found->count : 0;
}

int WeaponBatches::steps(const QString& bar) const {
    const Bar* found = barNamed(bar);
    return found ? found->steps : 0;
}

void WeaponBatches::tick(Batch& batch) {
    if (batch.waiting) {
        if (m_link.connected())
            return;
        // The channel closed with the command still queued: it was dropped.
        batch.waiting = false;
    }
    const int steps = StepCount(*batch.row);
    const int step = batch.bar->count + 1;
    // Every batch on a bar has the bar's step count, so the count reaches steps and no further;
    // a count past it would name no step.
    if (step > steps) {
        show(*batch.bar, 0);
        batch.timer->setEnabled(false);
        return;
    }
    if (!m_link.connected()) {
        refuse(batch, step);
        return;
    }
    show(*batch.bar, step);
    batch.waiting = true;
    if (step == 1 || !batch.tally)
        batch.tally = m_link.tally();
    const std::shared_ptr<bool> alive = m_alive;
    Batch* sending = &batch;
    m_link.send(
        Command(*batch.row, step),
        [alive, sending] {
            if (!*alive)
                return;
            sending->waiting = false;
            // The next step an interval after this one went, however long this one waited for
            // its turn on the wire (behind a second try, or the server's limit): a step sent
            // closer after it would be dropped by the server.
            if (sending->timer->enabled()) {
                sending->timer->setEnabled(false);
                sending->timer->setEnabled(true);
            }
        },
        m_steps, batch.tally);
    if (*alive && step == steps) {
        show(*batch.bar, 0);
        batch.timer->setEnabled(false);
        batch.tally.reset();
    }
}

void WeaponBatches::refuse(Batch& batch, int step) {
    // Every later step would meet the same closed channel: the batch ends here, with one box.
    // The timer stops first, for its ticks go on while the box is open.
    batch.timer->setEnabled(false);
    show(*batch.bar, 0);
    batch.tally.reset();
    if (m_boxOpen)
        return;
    m_boxOpen = true;
    const std::shared_ptr<bool> alive = m_alive;
    m_link.send(Command(*batch.row, step), {}, m_steps, nullptr);
    if (*alive)
        m_boxOpen = false;
}

void WeaponBatches::show(Bar& bar, int count) {
    bar.count = count;
    if (m_link.shown)
        m_link.shown(bar.name, count);
}

WeaponBatches::Bar* WeaponBatches::barNamed(const QString& name) const {
    for (const std::unique_ptr<Bar>& bar : m_bars) {
        if (bar->name == name)
            return bar.get();
    }
    return nullptr;
}

const WeaponBatches::Batch* WeaponBatches::batchOf(const QString& button) const {
    for (const Batch& batch : m_batches) {
        if (QLatin1String(batch.row->button) == button)
            return &batch;
    }
    return nullptr;
}

}  // namespace settings
