#include "platform/TaskThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace pgx::test {
namespace {

// Tasks run in the order given, on one thread that is not the caller's,
// and every task given runs before the thread goes.
TEST(TaskThread, RunsTasksInOrderOnItsOwnThreadAndFinishesThemAll)
{
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    {
        TaskThread worker;
        ASSERT_TRUE(worker.ownThread());
        for (int i = 0; i < 200; ++i)
            worker.run([&order, &threads, i] {
                order.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
    }
    ASSERT_EQ(order.size(), 200U);
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(order[size_t(i)], i);
    for (const std::thread::id &id : threads) {
        EXPECT_EQ(id, threads.front());
        EXPECT_NE(id, std::this_thread::get_id());
    }
}

}   // namespace
}   // namespace pgx::test
