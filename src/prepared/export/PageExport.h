#pragma once

#include "platform/Units.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QImage>

#include <functional>

class TpgxPreviewPages;

namespace pgx::prepared {

// Called after each page with the number of pages done and the total.
using ExportProgress = std::function<void(int done, int total)>;

// One PDF page per prepared page at the page's own paper size (landscape
// where wider than high), drawn with Qt's QPdfWriter at 1200 dpi through the
// store's drawPage: text stays text (glyph runs of embedded fonts), lines
// and fills stay vectors. The document title is ReportOptions.Name. The
// outline and the links of views whose URL the link allow-list
// (LinkTarget.h) lets through, which Qt's writer cannot write, are added as
// one incremental update (PdfUpdate.h); a document without either gets
// none. Written through a temporary file renamed over `fileName`. Empty on
// success, else the reason.
//
// Both exports take their pages from a PageSequence, so the next page is
// built while this one is drawn; renderPage takes its page from the cache.
QString exportPdf(TpgxPreviewPages &pages, const QString &fileName, const QList<int> &indexes,
                  const ExportProgress &progress = {});

// One PNG per page at `dpi`: `fileName` itself for a single page, else
// "<base>-<page number>.png" beside it. Empty on success, else the reason.
QString exportPng(TpgxPreviewPages &pages, const QString &fileName, const QList<int> &indexes,
                  int dpi = kPixelsPerInch, const ExportProgress &progress = {});
// Page `index` drawn on white at `dpi`; a null image for an invalid index.
QImage renderPage(TpgxPreviewPages &pages, int index, int dpi = kPixelsPerInch);
// The file exportPng writes page `index` (0-based) to.
QString pngFileName(const QString &fileName, int index, int pageCount);

}   // namespace pgx::prepared
