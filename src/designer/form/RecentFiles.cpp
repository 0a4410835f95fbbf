#include "designer/form/RecentFiles.h"

namespace pgx::designer {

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

}   // namespace pgx::designer
