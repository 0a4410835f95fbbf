#include "script/runtime/RunHost.h"

#include "script/runtime/Script.h"

#include <chrono>

namespace pgx::script::runpoll {

void pollSlow(TkxScript *scope)
{
    ThreadPoll &poll = tPoll;
    poll.countdown = kPollCount;
    TkxRunHost *host = scope->runHost();
    if (!host)
        return;
    const qint64 now = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now().time_since_epoch())
                           .count();
    if (now - poll.lastEvents >= kEventIntervalMs) {
        poll.lastEvents = now;
        host->processEvents();
    }
    if (!host->stopRequested())
        return;
    // The scope may be a procedure's, an Evaluate's or an expression's:
    // each scope up to the program stops, and the program's Terminate
    // reaches the local scopes of all its procedures (the callers).
    for (TkxScript *s = scope; s; s = s->parentScope())
        s->terminate();
}

}   // namespace pgx::script::runpoll
