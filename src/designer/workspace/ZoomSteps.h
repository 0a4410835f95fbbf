#pragma once

#include <QtCore/QPointF>
#include <QtCore/QSizeF>

namespace pgx::designer {

// The zoom tool's steps: a click zooms in by 100 % from 100 % upwards and
// by 25 % below; out by 100 % from 200 %, by 25 % above 40 %, and not at
// all below that. The result never passes the workspace's 20x.
double zoomedIn(double scale);
double zoomedOut(double scale);

// The scale at which a rectangle dragged with the zoom tool (widget pixels
// at `scale`) fills `viewport` less 16 pixels, by the smaller of its two
// ratios; `scale` itself for a rectangle of 5 x 5 pixels or less.
double zoomedToFit(QSizeF dragged, QSizeF viewport, double scale);

}   // namespace pgx::designer
