#include "platform/MainStack.h"

#include <sys/resource.h>

namespace pgx {

std::size_t raiseMainStackLimit(std::size_t bytes)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_STACK, &limit) != 0)
        return 0;
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < bytes) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max == RLIM_INFINITY || limit.rlim_max > bytes
            ? rlim_t(bytes)
            : limit.rlim_max;
        if (setrlimit(RLIMIT_STACK, &raised) == 0)
            limit = raised;
    }
    return limit.rlim_cur == RLIM_INFINITY ? bytes : std::size_t(limit.rlim_cur);
}

}   // namespace pgx
