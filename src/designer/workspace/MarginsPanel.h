#pragma once

#include <QtCore/QMarginsF>
#include <QtCore/QPointF>
#include <QtCore/QRect>
#include <QtCore/QRectF>
#include <QtCore/QSizeF>

class TpgxReportPage;

namespace pgx::designer {

// The sheet behind a report page as the workspace shows it: the whole
// paper at the zoom, in widget pixels with its corner at 0, 0, filled with
// the page's colour and outlined, the margins a dotted rectangle, and the
// editing surface covering only the area inside the margins, one pixel
// larger on each side. A page whose large-design-height flag is set is
// five sheets high. The workspace paints the panel as its bottom layer and
// takes the mouse over all of it, so a press on the margins reaches the
// editing as one on the surface would; points go between the panel and the
// page (report units, the printable corner at 0, 0) through here.
class MarginsPanel
{
public:
    // Paper and margins in millimetres.
    MarginsPanel(QSizeF paperMm, QMarginsF marginsMm, bool largeDesignHeight, double scale);
    // A report page's sheet; without one (data and dialog pages) a sheet
    // of 794 x 1123 pixels without margins.
    static MarginsPanel of(const TpgxReportPage *page, double scale);

    double scale() const { return m_scale; }
    // The whole paper, and the printable area inside the margins.
    QRectF paper() const { return m_paper; }
    QRectF printable() const { return m_printable; }
    // Where the editing surface lies: the printable area one pixel larger
    // on each side, in whole pixels.
    QRect surface() const;
    // The widget: the paper in whole pixels and its outline's last pixel.
    QSize size() const;
    // On the paper but off the editing surface.
    bool inMargins(QPointF panelPoint) const;

    // The printable corner in report units from the paper's corner.
    QPointF origin() const { return m_origin; }
    // The printable area's size in report units.
    QSizeF extent() const { return m_extent; }
    // A point of the panel on the page, and back.
    QPointF toPage(QPointF panelPoint) const { return panelPoint / m_scale - m_origin; }
    QPointF toPanel(QPointF pagePoint) const { return (pagePoint + m_origin) * m_scale; }

private:
    // Paper and margins in report units.
    void init(QSizeF paper, QMarginsF margins);

    double m_scale;
    QPointF m_origin;
    QSizeF m_extent;
    QRectF m_paper;
    QRectF m_printable;
};

}   // namespace pgx::designer
