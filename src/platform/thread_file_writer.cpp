#include "thread_file_writer.h"

#include <QMetaObject>

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kNice = 10;

}  // namespace

ThreadFileWriter::ThreadFileWriter() : m_thread([this] { run(); }) {}

ThreadFileWriter::~ThreadFileWriter() {
    {
        const std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    m_wake.notify_one();
    // The thread writes what is still queued before it ends; no done is called any more, as
    // those who handed the jobs over may be gone.
    m_thread.join();
}

void ThreadFileWriter::replace(Replacement job, Done done) {
    m_dones.push_back(std::move(done));
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void ThreadFileWriter::run() {
    // Background work: woken, the thread does not take the processor from the event loop's.
    ::setpriority(PRIO_PROCESS, ::gettid(), kNice);
    ::pthread_setname_np(::pthread_self(), "rezuv-files");
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_ending || !m_jobs.empty(); });
        if (m_jobs.empty())
            return;
        Replacement job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        const Replaced result = RunReplacement(job);
        // Let go here: the job's data (a snapshot of the console) is freed on this thread.
        job = Replacement();
        lock.lock();
        m_written.push_back(result);
        QMetaObject::invokeMethod(
            &m_context, [this] { deliver(); }, Qt::QueuedConnection);
    }
}

void ThreadFileWriter::deliver() {
    // One at a time, the oldest first: a done that opens a box runs the event loop, and a deliver
    // run inside it goes on with the next, so each result still meets its own done.
    for (;;) {
        Replaced result;
        {
            const std::lock_guard lock(m_mutex);
            if (m_written.empty())
                return;
            result = m_written.front();
            m_written.pop_front();
        }
        // A done may hand over the next job, which joins the back of the line.
        Done done = std::move(m_dones.front());
        m_dones.pop_front();
        if (done)
            done(result);
    }
}

}  // namespace platform
