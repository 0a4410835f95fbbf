#pragma once

#include <QtCore/QtGlobal>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace pgx {

// Runs tasks one after another, in the order given, on a thread of its
// own; the tasks still queued run before it goes. When the system has no
// thread to give, every task runs at once on the caller's thread instead,
// so that nobody waits for a thread that never comes. Tasks must not throw.
class TaskThread
{
public:
    TaskThread();
    ~TaskThread();
    Q_DISABLE_COPY_MOVE(TaskThread)

    bool ownThread() const { return m_thread.joinable(); }
    void run(std::function<void()> task);

private:
    void loop();

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_tasks;
    bool m_stopping = false;
    std::thread m_thread;
};

}   // namespace pgx
