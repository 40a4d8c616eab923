#pragma once
// The test double of FileWriter on virtual time: each job is done with the real replacement, on
// the simulated clock, writeMs after the one before it ended (0: at the clock's next task), so a
// test sees the file before and after and what runs meanwhile; finish(), the double's own, does
// the rest at once.

#include "clock.h"
#include "file_writer.h"

#include <deque>
#include <vector>

namespace platform {

class SimFileWriter : public FileWriter {
public:
    explicit SimFileWriter(Clock& clock) : m_clock(clock) {}
    ~SimFileWriter() override;

    // The virtual time each job takes from its start.
    void setWriteMs(std::int64_t ms) { m_writeMs = ms; }

    void replace(Replacement job, Done done) override;
    // Every job still handed over done now, also one a done hands over meanwhile.
    void finish();

    // Jobs handed over and not yet done.
    std::size_t pending() const { return m_jobs.size(); }
    // What became of every job done, in order.
    const std::vector<Replaced>& written() const { return m_written; }

private:
    struct Job {
        Replacement replacement;
        Done done;
    };
    void startNext();
    void doFirst();

    Clock& m_clock;
    std::int64_t m_writeMs = 0;
    std::deque<Job> m_jobs;
    Clock::TaskId m_task = 0;
    // A job's done runs.
    bool m_doing = false;
    std::vector<Replaced> m_written;
};

}  // namespace platform
