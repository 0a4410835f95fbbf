#include "tools/pgrtool/MemoryOption.h"

#include "script/value/ScriptMemory.h"

namespace pgx::tool {

bool takeScriptMemoryOption(QStringList &args, QString &error)
{
    const qsizetype at = args.indexOf(QLatin1String("--script-memory"));
    if (at < 0)
        return true;
    bool ok = false;
    const qint64 megabytes = at + 1 < args.size() ? args[at + 1].toLongLong(&ok) : 0;
    // Above a petabyte the byte count would overflow; no machine has it.
    if (!ok || megabytes <= 0 || megabytes > (qint64(1) << 30)) {
        error = QStringLiteral("--script-memory needs a number of megabytes above 0");
        return false;
    }
    args.remove(at, 2);
    script::memory::setCeiling(megabytes * 1024 * 1024);
    return true;
}

}   // namespace pgx::tool
