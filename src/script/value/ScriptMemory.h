#pragma once

// What script values hold together, against one ceiling: a template that
// grows a string, an array or a string list without end stops with the
// script error "Out of memory" long before the machine (or the designer
// that runs it) runs out.
//
// Every string and array box charges what it holds when it is made and
// gives it back when it is freed; the library's string lists and memory
// streams charge their contents the same way. Making a value never fails
// on the ceiling (values come from the host too, which does not expect a
// script error); the places where a script makes values grow (joining,
// appending, SetLength, array creation, copy and resizing, adding to a
// list, writing to a memory stream) test the ceiling first and raise
// before they allocate. So what is over the ceiling is never allocated,
// and what is charged is what is live.
//
// The count is process-wide: scripts run one at a time per report, and a
// report's run, its events and its expressions are one thread's work, so
// the ceiling bounds a run's values; scripts running at once on several
// threads share it.

#include <QtCore/QString>

namespace pgx::script::memory {

inline constexpr qint64 kDefaultCeiling = qint64(1) << 30;   // 1 GB

qint64 ceiling();
// 0 or less: the default.
void setCeiling(qint64 bytes);
// What all live script values hold now (exact for the calling thread's
// own charges; each other thread's may be up to 64 KB behind).
qint64 inUse();

// Counts bytes a value now holds, or gives them back (negative). Never
// raises; costs no atomic operation but every 64 KB.
void charge(qint64 bytes) noexcept;

// Raises the ceiling error when `more` bytes on top of what is in use
// would pass the ceiling; called before a script's value grows. Read
// without a lock: a race between two threads can only let through one
// growth that a lock would have refused.
void check(qint64 more);
// Whether `more` bytes would fit (a growth that may choose its size).
bool fits(qint64 more) noexcept;
[[noreturn]] void throwCeilingReached();

// The messages, true to their cause: the ceiling that was reached, or a
// failed allocation (the machine had no more to give).
QString ceilingReachedText();
QString allocationFailedText();

// A charge held by an object whose contents grow and shrink (a string
// list, a memory stream): `resize` tests growth against the ceiling
// before it charges it; the charge goes back with the object.
class Charge
{
public:
    Charge() = default;
    ~Charge() { charge(-m_bytes); }
    Charge(const Charge &) = delete;
    Charge &operator=(const Charge &) = delete;

    qint64 bytes() const { return m_bytes; }
    // Raises (and charges nothing) when growing would pass the ceiling.
    void resize(qint64 bytes)
    {
        if (bytes > m_bytes)
            check(bytes - m_bytes);
        charge(bytes - m_bytes);
        m_bytes = bytes;
    }
    void add(qint64 bytes) { resize(m_bytes + bytes); }

private:
    qint64 m_bytes = 0;
};

}   // namespace pgx::script::memory
