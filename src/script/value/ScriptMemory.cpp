#include "script/value/ScriptMemory.h"

#include "script/value/ScriptError.h"

#include <atomic>

namespace pgx::script::memory {

namespace {
std::atomic<qint64> gCeiling{kDefaultCeiling};
// What all threads have handed in. Each thread keeps what it charged
// since in a count of its own and hands it in once it passes kHandIn
// either way: a value is charged and freed without an atomic operation
// (those took a tenth of the time of joining two short strings), and the
// total is never off by more than kHandIn per thread. A value freed on
// another thread than the one that made it is still counted right: the
// counts only add up.
constexpr qint64 kHandIn = 64 * 1024;
std::atomic<qint64> gInUse{0};

struct ThreadCount
{
    qint64 bytes = 0;
    ~ThreadCount() { gInUse.fetch_add(bytes, std::memory_order_relaxed); }
};
thread_local ThreadCount tCount;

qint64 megabytes(qint64 bytes)
{
    return bytes / (1024 * 1024);
}
}   // namespace

qint64 ceiling()
{
    return gCeiling.load(std::memory_order_relaxed);
}

void setCeiling(qint64 bytes)
{
    gCeiling.store(bytes > 0 ? bytes : kDefaultCeiling, std::memory_order_relaxed);
}

qint64 inUse()
{
    return gInUse.load(std::memory_order_relaxed) + tCount.bytes;
}

void charge(qint64 bytes) noexcept
{
    ThreadCount &count = tCount;
    count.bytes += bytes;
    if (Q_UNLIKELY(count.bytes > kHandIn || count.bytes < -kHandIn)) {
        gInUse.fetch_add(count.bytes, std::memory_order_relaxed);
        count.bytes = 0;
    }
}

bool fits(qint64 more) noexcept
{
    // Compared as a difference: `more` may be near the qint64 range (a
    // length a script asked for), where a sum would overflow.
    return more <= ceiling() - inUse();
}

void check(qint64 more)
{
    if (Q_UNLIKELY(!fits(more)))
        throwCeilingReached();
}

void throwCeilingReached()
{
    throw ScriptError(ceilingReachedText(), QStringLiteral("EOutOfMemory"));
}

QString ceilingReachedText()
{
    return QStringLiteral("Out of memory: the script's values would take more than %1 MB "
                          "(the ceiling for script values)")
        .arg(megabytes(ceiling()));
}

QString allocationFailedText()
{
    return QStringLiteral("Out of memory: the machine had no memory left for the script "
                          "(its values held %1 MB)")
        .arg(megabytes(inUse()));
}

}   // namespace pgx::script::memory
