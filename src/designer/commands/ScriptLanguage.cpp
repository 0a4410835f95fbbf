#include "designer/commands/ScriptLanguage.h"

#include "report/root/TpgxReport.h"

namespace pgx::designer {

QString clearScriptQuestion()
{
    return QStringLiteral("This will clear all code. Do you want to continue?");
}

ScriptFileType scriptFileType(const QString &language)
{
    static const struct
    {
        const char *language;
        int index;
        const char *extension;
    } kTypes[] = {{"PascalScript", 1, "pas"},
                  {"C++Script", 2, "cpp"},
                  {"JScript", 3, "js"},
                  {"BasicScript", 4, "vb"}};
    for (const auto &type : kTypes)
        if (language.compare(QLatin1String(type.language), Qt::CaseInsensitive) == 0)
            return {type.index, QString::fromLatin1(type.extension)};
    return {5, QString()};
}

bool switchScriptLanguage(TpgxReport &report, const QString &language,
                          const std::function<bool(const QString &)> &ask)
{
    if (language == report.scriptLanguage() || !ask(clearScriptQuestion()))
        return false;
    report.setScriptLanguage(language);
    // TODO(code-editor): the language's empty program (its scaffolding)
    // once the code editor knows it; until then the code is cleared.
    report.setScriptText({});
    return true;
}

}   // namespace pgx::designer
