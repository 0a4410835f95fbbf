#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

// Finding, listing and generating event handlers in a report's script, in
// each script language. The words and parameter lists come from the
// resource texts (registerScaffoldingTexts adds the defaults), so a
// language file can change them:
//   the language name -> proc="procedure" begin="begin" end="end;" lastend="end."
//   an event type     -> one line per language: PascalScript=(Sender: TpgxComponent);
namespace pgx::designer::scaffolding {

void registerScaffoldingTexts();

// "proc", "begin", "end" or "lastend" of the language; empty when the
// language has no entry.
QString languageSetting(const QString &language, const QString &key);
// The parameter list of the event type in the language.
QString eventParameters(const QString &eventType, const QString &language);
// The procedures whose parameter list matches the event type.
QStringList listHandlers(const QStringList &lines, const QString &language,
                         const QString &eventType);
// The 0-based index of the handler's header line; -1 when missing.
int findHandler(const QStringList &lines, const QString &language, const QString &name);
// Inserts a handler before the main block (the end for languages without
// one) and returns the 1-based line of its empty body line. Throws
// pgx::Error "Could not locate the main proc" (dsCantFindProc) when a
// language with a main block has none, and the lines are then unchanged.
int addHandler(QStringList &lines, const QString &language, const QString &eventType,
               const QString &name);
// The language's empty program: PascalScript "begin", "", "end.".
QStringList emptyProgram(const QString &language);

}   // namespace pgx::designer::scaffolding
