#pragma once

#include <QtCore/QString>
#include <QtCore/QTextStream>

class TpgxReport;

namespace pgx {
class FileAccessPolicy;
}

namespace pgx::tool {

// Loads the template at `path` into `report` the way every verb does: the
// report classes registered, the verb's file access, silent mode (a batch
// run has no one to answer a box: errors stay in the report's list), and a
// protected template refused without its password. A load that throws or
// stops at the password writes "pgrtool VERB: message" to `err` and gives
// false; errors the load only recorded are the caller's to show.
bool loadTemplate(TpgxReport &report, const QString &path, const FileAccessPolicy &access,
                  QTextStream &err, const QString &verb);

}   // namespace pgx::tool
