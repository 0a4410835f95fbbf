#include "platform/TaskThread.h"

#include <system_error>

namespace pgx {

TaskThread::TaskThread()
{
    try {
        m_thread = std::thread([this] { loop(); });
    } catch (const std::system_error &) {   // no thread to be had: tasks run inline
    }
}

TaskThread::~TaskThread()
{
    if (!m_thread.joinable())
        return;
    {
        const std::lock_guard guard(m_lock);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void TaskThread::run(std::function<void()> task)
{
    if (!m_thread.joinable()) {
        task();
        return;
    }
    {
        const std::lock_guard guard(m_lock);
        m_tasks.push_back(std::move(task));
    }
    m_wake.notify_one();
}

void TaskThread::loop()
{
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock guard(m_lock);
            m_wake.wait(guard, [this] { return m_stopping || !m_tasks.empty(); });
            if (m_tasks.empty())
                return;   // stopping, with nothing left to do
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
        }
        task();
    }
}

}   // namespace pgx
