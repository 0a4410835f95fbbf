#include "engine/run/SubreportRun.h"

#include "engine/run/TpgxEngine.h"
#include "prepared/TpgxPreviewPages.h"
#include "report/bands/Bands.h"
#include "report/component/Units.h"
#include "report/pages/TpgxReportPage.h"
#include "report/root/TpgxReport.h"
#include "report/views/TpgxSubreport.h"

#include <tuple>

namespace pgx::engine {

namespace {

QList<TpgxSubreport *> subreportsOf(const TpgxBand *band, bool onParent)
{
    QList<TpgxSubreport *> found;
    for (TpgxComponent *object : band->objects()) {
        auto *sub = qobject_cast<TpgxSubreport *>(object);
        if (sub && sub->visible() && sub->printOnParent() == onParent && sub->reportPage())
            found.append(sub);
    }
    return found;
}

}   // namespace

void SubreportRun::clear()
{
    m_collector = nullptr;
    m_pages.clear();
}

void SubreportRun::runPage(TpgxReportPage *page)
{
    // A subreport that prints itself, directly or through others, would
    // never end.
    if (m_pages.contains(page)) {
        m_engine.report().addError(
            QStringLiteral("Subreport page %1 contains itself; it is printed once")
                .arg(page->name()));
        return;
    }
    m_pages.append(page);
    struct Leave
    {
        QList<TpgxReportPage *> &pages;
        ~Leave() { pages.removeLast(); }
    } leave{m_pages};
    m_engine.runDataLevel(page->runState().horizontalDataBands);
}

void SubreportRun::print(TpgxBand *band)
{
    const QList<TpgxSubreport *> subreports = subreportsOf(band, false);
    if (subreports.isEmpty())
        return;
    TpgxEngine &e = m_engine;
    const int startPage = e.m_pages.currentPage();
    const int startColumn = e.m_curColumn;
    const double startX = e.m_curX;
    const double startY = e.m_curY;
    const double startArea = e.m_areaLeft;
    auto furthest = std::make_tuple(startPage, startColumn, startY);
    for (TpgxSubreport *sub : subreports) {
        e.m_pages.setCurrentPage(startPage);
        e.m_curColumn = startColumn;
        e.m_areaLeft = startArea + sub->left();
        e.m_curX = startX + sub->left();
        e.m_curY = startY - band->height() + sub->top();
        runPage(sub->reportPage());
        furthest
            = std::max(furthest, std::make_tuple(e.m_pages.currentPage(), e.m_curColumn, e.m_curY));
    }
    e.m_pages.setCurrentPage(std::get<0>(furthest));
    e.m_curColumn = std::get<1>(furthest);
    e.m_curX = startArea;
    if (e.m_curColumn > 1 && e.m_curPage)
        e.m_curX += e.m_curPage->columnPositions().value(e.m_curColumn - 1).toDouble() * kPg01cm;
    e.m_curY = std::get<2>(furthest);
    e.m_areaLeft = startArea;
}

void SubreportRun::collectOnParent(TpgxBand *band)
{
    if (m_collector)
        return;
    TpgxEngine &e = m_engine;
    TpgxNullBand collector;
    m_collector = &collector;
    band->runState().initialObjectCount = int(band->objects().size());
    const double savedX = e.m_curX;
    const double savedY = e.m_curY;
    const double savedArea = e.m_areaLeft;
    struct Restore
    {
        TpgxEngine &e;
        TpgxNullBand *&collector;
        double x, y, area;
        ~Restore()
        {
            e.m_curX = x;
            e.m_curY = y;
            e.m_areaLeft = area;
            collector = nullptr;
        }
    };
    {
        Restore restore{e, m_collector, savedX, savedY, savedArea};
        for (TpgxSubreport *sub : subreportsOf(band, true)) {
            e.m_areaLeft = savedArea + sub->left();
            e.m_curX = savedX + sub->left();
            e.m_curY = sub->top();
            runPage(sub->reportPage());
        }
    }
    // Every printed view moves into the band at its place there.
    QList<std::pair<TpgxComponent *, QPointF>> moves;
    const auto collect = [&](auto &&self, TpgxComponent *parent, QPointF origin) -> void {
        for (TpgxComponent *object : parent->objects()) {
            const QPointF at = origin + QPointF(object->left(), object->top());
            if (qobject_cast<TpgxBand *>(object))
                self(self, object, at);
            else if (qobject_cast<TpgxView *>(object) && !qobject_cast<TpgxSubreport *>(object))
                moves.append({object, at});
        }
    };
    collect(collect, &collector, QPointF());
    for (const auto &[object, at] : moves) {
        object->setParentFont(false);
        object->setParentComponent(band);
        object->setLeft(at.x());
        object->setTop(at.y());
        if (auto *stretching = qobject_cast<TpgxStretcheable *>(object))
            stretching->setStretchMode(TpgxStretcheable::smDontStretch);
    }
}

}   // namespace pgx::engine
