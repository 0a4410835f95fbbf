#pragma once

// pgrtool --password-file FILE: the answer to the password question of every
// protected template the verb loads. The password is the file's first line;
// it never stands on the command line, where any user of the machine could
// read it from the process list.

#include <QtCore/QStringList>

class TpgxReport;

namespace pgx::tool {

// Takes "--password-file FILE" out of the verb's arguments and, when given,
// answers every password question with the file's first line from then on.
// False (with a message) for the option without a file or a file that cannot
// be read: the load would otherwise fail as if no password had been given.
bool takePasswordOption(QStringList &args, QString &error);

// Why the template at `path` loaded into `report` is empty because of its
// password: none was given, or the one given is wrong. Empty when the load
// did not stop at the password.
QString passwordFault(const TpgxReport &report, const QString &path);

}   // namespace pgx::tool
