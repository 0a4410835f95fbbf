#pragma once

#include <QtCore/QList>
#include <QtCore/QStringList>

class TpgxPage;
class TpgxReport;

namespace pgx::designer {

// The designer's page tab strip: tab 0 is the code page, tab i + 1 the
// report's page i.
namespace pagetabs {

constexpr int kCodeTab = 0;
// The index that shows the code page, and the one that shows the first
// page that is not the data page.
constexpr int kShowCode = -1;
constexpr int kShowFirstPage = -2;

// The report's pages in report order.
QList<TpgxPage *> pagesOf(const TpgxReport &report);

// "Code", then per page: the name of the subreport that shows it, "Data"
// for the data page, its name, else "Page" and its 1-based index.
QStringList captions(const TpgxReport &report);

// The tab a rebuild on `index` selects: the code tab for kShowCode (and for
// a report without pages), the first page that is not the data page for
// kShowFirstPage (the first page when all are data pages), the page
// `index` when there is one, else the first page.
int selectedTab(const TpgxReport &report, int index);

// The page of a tab; none for the code tab and for tabs past the last page.
TpgxPage *pageOfTab(const TpgxReport &report, int tab);

// Whether the tab `from` may be dropped onto the tab `to`: neither may be
// the code tab or the first page's tab, both must exist and differ.
bool canMoveTab(int from, int to, int tabCount);

}   // namespace pagetabs

}   // namespace pgx::designer
