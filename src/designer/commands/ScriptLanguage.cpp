#include "designer/commands/ScriptLanguage.h"

#include "designer/form/DesignerTexts.h"
#include "designer/inspector/ScriptScaffolding.h"
#include "report/root/TpgxReport.h"

#include <QtCore/QFileInfo>
#include <QtCore/QStringList>

namespace pgx::designer {

QString clearScriptQuestion()
{
    registerDesignerTexts();
    return resourceText("dsClearScript");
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

QString scriptFileFilter(const QString &language)
{
    QStringList filters{
        QStringLiteral("PascalScript files (*.pas)"), QStringLiteral("C++Script files (*.cpp)"),
        QStringLiteral("JScript files (*.js)"), QStringLiteral("BasicScript files (*.vb)"),
        QStringLiteral("All files (*)")};
    filters.move(scriptFileType(language).filterIndex - 1, 0);
    return filters.join(QLatin1String(";;"));
}

QString withScriptExtension(const QString &fileName, const QString &language)
{
    const QString extension = scriptFileType(language).extension;
    if (extension.isEmpty() || fileName.isEmpty()
        || QFileInfo(fileName).fileName().contains(QLatin1Char('.')))
        return fileName;
    return fileName + QLatin1Char('.') + extension;
}

bool switchScriptLanguage(TpgxReport &report, const QString &language,
                          const std::function<bool(const QString &)> &ask)
{
    if (language == report.scriptLanguage() || !ask(clearScriptQuestion()))
        return false;
    report.setScriptLanguage(language);
    scaffolding::registerScaffoldingTexts();
    report.setScriptText(scaffolding::emptyProgram(language));
    return true;
}

}   // namespace pgx::designer
