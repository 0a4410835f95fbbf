#pragma once

#include <cstddef>

namespace pgx {

// Report scripts run on the program's main thread, whose stack starts with
// the user's soft limit (8 MB by default): too little for the deep recursion
// scripts may do. The main thread's stack grows on demand up to the soft
// limit in force when it grows, so raising the limit at start-up gives it
// room without a thread of its own. The script engine measures the room it
// really has (never more than the space below the stack), so a runaway
// recursion still ends with a script error.

// Raises the soft RLIMIT_STACK to `bytes`, within the hard limit; never
// lowers it. Returns the soft limit in force afterwards (0 when unknown).
std::size_t raiseMainStackLimit(std::size_t bytes);

// What the program asks for: room for 100,000 nested script calls.
inline constexpr std::size_t kMainStackBytes = std::size_t(512) << 20;

}   // namespace pgx
