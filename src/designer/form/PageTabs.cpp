#include "designer/form/PageTabs.h"

#include "designer/form/DesignerTexts.h"
#include "report/pages/TpgxDataPage.h"
#include "report/pages/TpgxReportPage.h"
#include "report/root/TpgxReport.h"

namespace pgx::designer::pagetabs {

namespace {

constexpr int kFirstPageTab = 1;

QString captionOf(const TpgxPage *page, int index)
{
    if (const auto *reportPage = qobject_cast<const TpgxReportPage *>(page)) {
        if (const TpgxComponent *subreport = reportPage->subReport())
            return subreport->name();
    }
    if (qobject_cast<const TpgxDataPage *>(page))
        return resourceText("dsData");
    if (!page->name().isEmpty())
        return page->name();
    return resourceText("dsPage") + QString::number(index + 1);
}

}   // namespace

QList<TpgxPage *> pagesOf(const TpgxReport &report)
{
    QList<TpgxPage *> pages;
    for (TpgxComponent *object : report.objects()) {
        if (auto *page = qobject_cast<TpgxPage *>(object))
            pages.append(page);
    }
    return pages;
}

QStringList captions(const TpgxReport &report)
{
    registerDesignerTexts();
    QStringList result{resourceText("dsCode")};
    const QList<TpgxPage *> pages = pagesOf(report);
    for (int i = 0; i < pages.size(); ++i)
        result.append(captionOf(pages[i], i));
    return result;
}

int selectedTab(const TpgxReport &report, int index)
{
    const QList<TpgxPage *> pages = pagesOf(report);
    if (index == kShowCode || pages.isEmpty())
        return kCodeTab;
    if (index == kShowFirstPage) {
        for (int i = 0; i < pages.size(); ++i) {
            if (!qobject_cast<TpgxDataPage *>(pages[i]))
                return i + 1;
        }
        return kFirstPageTab;
    }
    return index >= 0 && index < pages.size() ? index + 1 : kFirstPageTab;
}

TpgxPage *pageOfTab(const TpgxReport &report, int tab)
{
    const QList<TpgxPage *> pages = pagesOf(report);
    return tab >= kFirstPageTab && tab <= pages.size() ? pages[tab - 1] : nullptr;
}

bool canMoveTab(int from, int to, int tabCount)
{
    auto movable = [tabCount](int tab) { return tab > kFirstPageTab && tab < tabCount; };
    return from != to && movable(from) && movable(to);
}

}   // namespace pgx::designer::pagetabs
