#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace pgx::designer {

// The language the designer's texts are written in when no language file
// was loaded.
inline const QString kBuiltInLanguage = QStringLiteral("English");

struct LanguageItem
{
    QString caption;
    bool checked = false;

    friend bool operator==(const LanguageItem &, const LanguageItem &) = default;
};

// The language menu: the installed languages (TpgxResources::
// availableLanguages), the one equal to `stored` (ignoring case) checked.
// Without any installed, the texts the program has are the only language:
// the built-in one, listed checked.
QList<LanguageItem> languageItems(const QStringList &installed, const QString &stored);

// The language file of a menu item: `folder`, the caption and ".pgc",
// the file in the folder whose name equals that ignoring case if any.
QString languageFileName(const QString &folder, const QString &caption);

}   // namespace pgx::designer
