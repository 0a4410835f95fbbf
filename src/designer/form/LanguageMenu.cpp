#include "designer/form/LanguageMenu.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace pgx::designer {

QList<LanguageItem> languageItems(const QStringList &installed, const QString &stored)
{
    if (installed.isEmpty())
        return {{kBuiltInLanguage, true}};
    QList<LanguageItem> items;
    for (const QString &language : installed)
        items.append({language, language.compare(stored, Qt::CaseInsensitive) == 0});
    return items;
}

QString languageFileName(const QString &folder, const QString &caption)
{
    // The menu shows "German" for "german.pgc" or "GERMAN.pgc": the file is
    // found without regard to case.
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.pgc")}, QDir::Files))
        if (QFileInfo(name).completeBaseName().compare(caption, Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    return dir.filePath(caption + QStringLiteral(".pgc"));
}

}   // namespace pgx::designer
