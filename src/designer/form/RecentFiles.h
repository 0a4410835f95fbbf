#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace pgx::designer {

// The designer's recent-files list: oldest first, at most eight names,
// none twice. File names compare exactly (paths here are case-sensitive);
// an empty name (an unnamed report) is never added.
class RecentFiles
{
public:
    static constexpr int kMaxCount = 8;

    RecentFiles() = default;
    // Adds the names in order, so that duplicates and extra names of a
    // hand-edited store go as add() would remove them.
    explicit RecentFiles(const QStringList &files);

    // Removes an equal entry, appends the name, and drops the oldest until
    // eight remain.
    void add(const QString &fileName);
    const QStringList &files() const { return m_files; }
    // The File menu's order: newest first.
    QStringList menuOrder() const;
    bool isEmpty() const { return m_files.isEmpty(); }

private:
    QStringList m_files;
};

}   // namespace pgx::designer
