#include "tools/pgrtool/AccessOptions.h"

#include <QtCore/QFileInfo>

namespace pgx::tool {

bool takeAccessOptions(QStringList &args, FileAccessPolicy &policy, QString &error)
{
    for (qsizetype i = 0; i < args.size();) {
        const QString option = args[i];
        const bool read = option == QLatin1String("--allow-read");
        if (!read && option != QLatin1String("--allow-write")) {
            ++i;
            continue;
        }
        if (i + 1 >= args.size() || args[i + 1].startsWith(QLatin1String("--"))) {
            error = option + QStringLiteral(" needs a folder");
            return false;
        }
        const QFileInfo folder(args[i + 1]);
        if (!folder.isDir()) {
            error = QStringLiteral("%1: '%2' is no folder").arg(option, args[i + 1]);
            return false;
        }
        if (read)
            policy.allowRead(folder.absoluteFilePath());
        else
            policy.allowWrite(folder.absoluteFilePath());
        args.remove(i, 2);
    }
    return true;
}

}   // namespace pgx::tool
