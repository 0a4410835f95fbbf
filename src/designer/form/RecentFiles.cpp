#include "designer/form/RecentFiles.h"

namespace pgx::designer {

namespace {

bool isSeparator(QChar c)
{
    return c.unicode() <= 32 || c == QLatin1Char(',');
}

bool needsQuotes(const QString &item)
{
    if (item.isEmpty())
        return true;
    for (QChar c : item) {
        if (isSeparator(c) || c == QLatin1Char('"'))
            return true;
    }
    return false;
}

}   // namespace

RecentFiles::RecentFiles(const QStringList &files)
{
    for (const QString &file : files)
        add(file);
}

void RecentFiles::add(const QString &fileName)
{
    if (fileName.isEmpty())
        return;
    m_files.removeAll(fileName);
    m_files.append(fileName);
    while (m_files.size() > kMaxCount)
        m_files.removeFirst();
}

QStringList RecentFiles::menuOrder() const
{
    QStringList order;
    order.reserve(m_files.size());
    for (auto it = m_files.crbegin(); it != m_files.crend(); ++it)
        order.append(*it);
    return order;
}

QString RecentFiles::toCommaText(const QStringList &items)
{
    QStringList parts;
    parts.reserve(items.size());
    for (const QString &item : items) {
        if (!needsQuotes(item)) {
            parts.append(item);
            continue;
        }
        QString quoted = item;
        quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
        parts.append(QLatin1Char('"') + quoted + QLatin1Char('"'));
    }
    return parts.join(QLatin1Char(','));
}

QStringList RecentFiles::fromCommaText(const QString &text)
{
    QStringList items;
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < n && text.at(i).unicode() <= 32)
            ++i;
    };
    skipBlanks();
    while (i < n) {
        QString item;
        if (text.at(i) == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (text.at(i) == QLatin1Char('"')) {
                    if (i + 1 < n && text.at(i + 1) == QLatin1Char('"')) {
                        item += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text.at(i++);
            }
        } else {
            while (i < n && !isSeparator(text.at(i)))
                item += text.at(i++);
        }
        items.append(item);
        skipBlanks();
        if (i < n && text.at(i) == QLatin1Char(',')) {
            ++i;
            skipBlanks();
            // A trailing comma stands for one more, empty, item.
            if (i == n)
                items.append(QString());
        }
    }
    return items;
}

}   // namespace pgx::designer
