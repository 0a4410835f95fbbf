#pragma once

#include "designer/form/WindowLayout.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace pgx::designer {

// The arithmetic of putting toolbars and tool windows back where the
// settings store had them, apart from the widgets that do it.

// The height of a row of toolbars on a docking bar.
inline constexpr int kToolBarRowHeight = 27;

struct NamedToolBar
{
    QString name;
    ToolBarState state;
};

// The rows of each docking bar ("DockTop", "DockBottom"), top row first,
// each row's toolbars from left to right. A toolbar's row is its stored Top
// in whole rows (rounded); rows nobody is in are left out; toolbars of one
// row keep their given order when their Left is equal. A floating toolbar
// is in no row; one naming a docking bar that does not exist goes to
// "DockTop".
QHash<QString, QList<QStringList>> toolBarRows(const QList<NamedToolBar> &bars);

// The row of each toolbar of one docking bar from the tops of the docked
// ones as the window laid them out: equal tops are one row, rows numbered
// from the highest. The Top a toolbar is stored with is its row times the
// row height.
QList<int> rowsOfTops(const QList<int> &tops);

// The order of the tool windows in a dock site: those the store names
// (`stored`, first on top) in the stored order, then any other in the
// order given (`present`). Names the store has but that are not present
// are left out.
QStringList orderInSite(const QStringList &stored, const QStringList &present);

// The site a tool window goes to: the one stored for it when that is a dock
// site; none (floating) when the store says it floated; else `fallback`.
// `storedDock` is null when the store holds nothing for the window.
QString siteFor(const QString *storedDock, const QString &fallback);

}   // namespace pgx::designer
