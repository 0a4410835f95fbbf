#include "tools/pgrtool/TemplateLoad.h"

#include "objects/RegisterObjects.h"
#include "platform/Error.h"
#include "platform/FileAccessPolicy.h"
#include "report/root/RegisterClasses.h"
#include "report/root/TpgxReport.h"
#include "tools/pgrtool/PasswordOptions.h"

namespace pgx::tool {

bool loadTemplate(TpgxReport &report, const QString &path, const FileAccessPolicy &access,
                  QTextStream &err, const QString &verb)
{
    registerReportClasses();
    registerObjectClasses();
    report.setFileAccess(access);
    report.engineOptions()->newSilentMode = TpgxEngineOptions::simSilent;
    try {
        report.loadFromFile(path, true);
    } catch (const Error &e) {
        err << "pgrtool " << verb << ": " << e.message() << '\n';
        return false;
    }
    // An empty template with no errors would pass for a real one.
    if (const QString fault = passwordFault(report, path); !fault.isEmpty()) {
        err << "pgrtool " << verb << ": " << fault << '\n';
        return false;
    }
    return true;
}

}   // namespace pgx::tool
