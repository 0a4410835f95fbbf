#pragma once

#include "designer/workspace/MarginsPanel.h"

#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtGui/QPalette>

class QPainter;
class TpgxBand;
class TpgxComponent;
class TpgxReportPage;

namespace pgx::designer {

class DesignerModel;

// What the page workspace shows beside the report itself.
struct WorkspaceLook
{
    double scale = 1;
    bool showEdges = true;    // corner marks of views without a full frame
    bool showGuides = true;   // the page's guides
    QPalette palette;         // the caption strips of bands other than data bands
};

// Paints a page as the designer shows it, in widget pixels with the paper's
// corner at 0, 0: the paper with its margins, the grid inside them, the
// page's background and columns, its guides, the bands with their
// captions, every object through its own drawing, and the marks on them
// (corner marks, assigned events, inherited objects). Handles and the
// gestures in progress are the workspace's.
class WorkspacePainter
{
public:
    WorkspacePainter(const DesignerModel &model, const WorkspaceLook &look);

    void paint(QPainter &painter) const;

private:
    void paintPaper(QPainter &painter) const;
    void paintGrid(QPainter &painter) const;
    void paintColumnsAndGuides(QPainter &painter) const;
    void paintBand(QPainter &painter, const TpgxBand &band) const;
    void paintMarks(QPainter &painter, const TpgxComponent &object) const;
    QRectF widgetRect(const TpgxComponent &object) const;
    QRectF printableRect() const;

    const DesignerModel &m_model;
    const TpgxReportPage *m_page;
    WorkspaceLook m_look;
    MarginsPanel m_panel;
    QPointF m_origin;   // the printable corner in widget pixels
};

}   // namespace pgx::designer
