#pragma once

#include <QtCore/QString>

#include <optional>
#include <utility>

namespace pgx::data {

// Alias."Field", as report expressions and the data tree name a field: the
// alias and the field, or nothing for any other name.
inline std::optional<std::pair<QString, QString>> splitFieldReference(const QString &name)
{
    const qsizetype dot = name.indexOf(QLatin1String(".\""));
    if (dot <= 0 || !name.endsWith(QLatin1Char('"')) || name.size() < dot + 3)
        return std::nullopt;
    return std::make_pair(name.left(dot), name.mid(dot + 2, name.size() - dot - 3));
}

// The reference splitFieldReference reads: Alias."Field".
inline QString fieldReference(const QString &alias, const QString &field)
{
    return alias + QLatin1String(".\"") + field + QLatin1Char('"');
}

}   // namespace pgx::data
