#include "designer/workspace/MarginsPanel.h"

#include "report/component/Units.h"
#include "report/pages/TpgxReportPage.h"

#include <algorithm>
#include <cmath>

namespace pgx::designer {

namespace {

// A page shown without paper: the data page's surface.
constexpr double kBareWidth = 794;
constexpr double kBareHeight = 1123;
// How many sheets high a page of large design height is.
constexpr int kLargeDesignSheets = 5;

}   // namespace

MarginsPanel::MarginsPanel(QSizeF paperMm, QMarginsF marginsMm, bool largeDesignHeight,
                           double scale)
    : m_scale(scale)
{
    init(QSizeF(paperMm.width(), paperMm.height() * (largeDesignHeight ? kLargeDesignSheets : 1))
             * kPg01cm,
         marginsMm * kPg01cm);
}

void MarginsPanel::init(QSizeF paper, QMarginsF margins)
{
    m_origin = QPointF(margins.left(), margins.top());
    m_extent = QSizeF(std::max(0.0, paper.width() - margins.left() - margins.right()),
                      std::max(0.0, paper.height() - margins.top() - margins.bottom()));
    m_paper = QRectF(QPointF(), paper * m_scale);
    m_printable = QRectF(m_origin * m_scale, m_extent * m_scale);
}

MarginsPanel MarginsPanel::of(const TpgxReportPage *page, double scale)
{
    if (!page) {
        MarginsPanel bare({}, {}, false, scale);
        bare.init(QSizeF(kBareWidth, kBareHeight), {});
        return bare;
    }
    return MarginsPanel(
        QSizeF(page->paperWidth(), page->paperHeight()),
        QMarginsF(page->leftMargin(), page->topMargin(), page->rightMargin(), page->bottomMargin()),
        page->largeDesignHeight(), scale);
}

QRect MarginsPanel::surface() const
{
    return m_printable.adjusted(-1, -1, 1, 1).toAlignedRect();
}

QSize MarginsPanel::size() const
{
    return {int(std::ceil(m_paper.width())) + 1, int(std::ceil(m_paper.height())) + 1};
}

bool MarginsPanel::inMargins(QPointF p) const
{
    return m_paper.contains(p) && !QRectF(surface()).contains(p);
}

}   // namespace pgx::designer
