/*
 * Does queued replacements one per clock task; m_task is nonzero while one is scheduled, so
 * replace() starts a chain only when none is going. finish() cancels that task and empties the
 * queue through the same doFirst().
 */
#include "sim_file_writer.h"

namespace platform {

SimFileWriter::~SimFileWriter() {
    m_clock.cancel(m_task);
}

void SimFileWriter::replace(Replacement job, Done done) {
    m_jobs.push_back({std::move(job), std::move(done)});
    // A done that hands over the next job is followed by the next start anyway.
    if (m_task == 0 && !m_doing)
        startNext();
}

void SimFileWriter::startNext() {
    if (m_jobs.empty())
        return;
    m_task = m_clock.schedule(m_writeMs, [this] {
        m_task = 0;
        doFirst();
        startNext();
    });
}

void SimFileWriter::doFirst() {
    Job job = std::move(m_jobs.front());
    // Popped before done runs, so pending() no longer counts this job there, and a job handed over
    // by done queues behind the rest.
    m_jobs.pop_front();
    const Replaced result = RunReplacement(job.replacement);
    m_written.push_back(result);
    m_doing = true;
    if (job.done)
        job.done(result);
    m_doing = false;
}

void SimFileWriter::finish() {
    m_clock.cancel(m_task);
    m_task = 0;
    while (!m_jobs.empty())
        doFirst();
}

}  // namespace platform
