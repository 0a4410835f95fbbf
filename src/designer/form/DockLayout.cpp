#include "designer/form/DockLayout.h"

#include <QtCore/QMap>

#include <algorithm>
#include <cmath>

namespace pgx::designer {

QHash<QString, QList<QStringList>> toolBarRows(const QList<NamedToolBar> &bars)
{
    // By docking bar, then by row, the toolbars with their Left.
    QHash<QString, QMap<int, QList<const NamedToolBar *>>> rows;
    for (const NamedToolBar &bar : bars) {
        if (bar.state.floating)
            continue;
        const QString dock
            = bar.state.dock == layout::kDockBottom ? layout::kDockBottom : layout::kDockTop;
        const int row = std::max(0, int(std::lround(double(bar.state.top) / kToolBarRowHeight)));
        rows[dock][row].append(&bar);
    }
    QHash<QString, QList<QStringList>> result;
    for (auto dock = rows.begin(); dock != rows.end(); ++dock) {
        for (QList<const NamedToolBar *> &row : dock.value()) {
            std::stable_sort(row.begin(), row.end(), [](const auto *a, const auto *b) {
                return a->state.left < b->state.left;
            });
            QStringList names;
            for (const NamedToolBar *bar : row)
                names << bar->name;
            result[dock.key()].append(names);
        }
    }
    return result;
}

QList<int> rowsOfTops(const QList<int> &tops)
{
    QList<int> distinct = tops;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    QList<int> rows;
    for (int top : tops)
        rows << int(distinct.indexOf(top));
    return rows;
}

QStringList orderInSite(const QStringList &stored, const QStringList &present)
{
    QStringList order;
    for (const QString &name : stored)
        if (present.contains(name) && !order.contains(name))
            order << name;
    for (const QString &name : present)
        if (!order.contains(name))
            order << name;
    return order;
}

QString siteFor(const QString *storedDock, const QString &fallback)
{
    if (!storedDock)
        return fallback;
    if (storedDock->isEmpty())
        return {};
    return layout::dockSites().contains(*storedDock) ? *storedDock : fallback;
}

}   // namespace pgx::designer
