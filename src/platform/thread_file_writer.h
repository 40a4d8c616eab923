#pragma once
// The program's FileWriter: one thread of its own does the jobs in turn, and each job's done is
// posted back to the event loop of the thread that made the writer. Going, it writes every job
// still handed over before its thread ends, so the program's end leaves them written.

#include "file_writer.h"

#include <QObject>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace platform {

class ThreadFileWriter : public FileWriter {
public:
    ThreadFileWriter();
    ~ThreadFileWriter() override;
    ThreadFileWriter(const ThreadFileWriter&) = delete;
    ThreadFileWriter& operator=(const ThreadFileWriter&) = delete;

    void replace(Replacement job, Done done) override;

private:
    void run();
    // On the event loop: the dones of the jobs written since the last call.
    void deliver();

    // The event loop's: the dones of the jobs handed over, in order.
    std::deque<Done> m_dones;
    QObject m_context;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Replacement> m_jobs;
    std::deque<Replaced> m_written;
    bool m_ending = false;
    std::thread m_thread;
};

}  // namespace platform
