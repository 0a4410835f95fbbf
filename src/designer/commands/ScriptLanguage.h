#pragma once

#include <QtCore/QString>

#include <functional>

class TpgxReport;

namespace pgx::designer {

// "This will clear all code. Do you want to continue?" (dsClearScript).
QString clearScriptQuestion();

// The script file dialogs' filter index and default extension for a
// language: PascalScript 1 "pas", C++Script 2 "cpp", JScript 3 "js",
// BasicScript 4 "vb", any other 5 and none.
struct ScriptFileType
{
    int filterIndex;
    QString extension;
};
ScriptFileType scriptFileType(const QString &language);
// The script file dialogs' filter as Qt's dialogs take it: the five kinds
// (PascalScript, C++Script, JScript, BasicScript, all files) with the
// language's own first, so that the dialog starts on it.
QString scriptFileFilter(const QString &language);
// A file name saved for the language: the language's extension added when
// the name has none.
QString withScriptExtension(const QString &fileName, const QString &language);

// The language box: after a yes to clearScriptQuestion() the report takes
// `language` and its code becomes the language's empty program
// (PascalScript "begin", "", "end."; JScript nothing); true when it did. The same language
// again changes nothing and asks nothing.
bool switchScriptLanguage(TpgxReport &report, const QString &language,
                          const std::function<bool(const QString &question)> &ask);

}   // namespace pgx::designer
