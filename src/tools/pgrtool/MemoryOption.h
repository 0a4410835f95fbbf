#pragma once

// pgrtool --script-memory MB: the ceiling for what a run's script values
// hold together (1024 MB unless given); a script that grows past it ends
// with the script error "Out of memory" and exit 1.

#include <QtCore/QStringList>

namespace pgx::tool {

// Takes "--script-memory MB" out of the verb's arguments and, when given,
// sets the ceiling. False (with a message) when the value is no whole
// number of megabytes above 0.
bool takeScriptMemoryOption(QStringList &args, QString &error);

}   // namespace pgx::tool
