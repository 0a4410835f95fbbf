#pragma once

// What a running script asks of the program that runs it, now and then:
// to process pending events (so that a Cancel button can be clicked while
// a script loops), and whether it is to stop. Loops count their back-edges
// and script calls their entries; every kPollCount of them the count runs
// out and `pollSlow` looks at the clock and the host. The count is the
// whole cost on the hot path: one decrement and one test.

#include <QtCore/QtGlobal>

namespace pgx::script {

class TkxScript;

// Set on a program (TkxScript::setRunHost) for a run: the report's run sets
// one that services its engine host and answers the report's Terminated
// flag. Without one nothing is asked.
class TkxRunHost
{
public:
    virtual ~TkxRunHost() = default;
    // Called about every kEventInterval milliseconds while a script runs.
    virtual void processEvents() { }
    // Asked at every poll; true terminates the script (as Terminate does).
    virtual bool stopRequested() { return false; }
};

namespace runpoll {

// Back-edges and calls between two looks at the clock: a back-edge of the
// smallest loop takes some 10 ns, so a look every few microseconds.
inline constexpr int kPollCount = 1024;
// How often pending events are processed while a script runs.
inline constexpr qint64 kEventIntervalMs = 40;

struct ThreadPoll
{
    int countdown = kPollCount;
    qint64 lastEvents = 0;   // steady-clock milliseconds
};

inline thread_local ThreadPoll tPoll;

// Looks at the host of `scope`'s program: processes events when the
// interval has passed, and terminates the scope's chain (and so every
// procedure of the program) when the host asks to stop.
void pollSlow(TkxScript *scope);

// At a loop's back-edge and a call's entry.
Q_ALWAYS_INLINE void tick(TkxScript *scope)
{
    if (Q_UNLIKELY(--tPoll.countdown == 0))
        pollSlow(scope);
}

}   // namespace runpoll

}   // namespace pgx::script
