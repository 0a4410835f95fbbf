#pragma once

#include "prepared/export/PdfUpdate.h"

#include <QtCore/QString>

#include <vector>

namespace pgx::prepared {

// One bookmark in document order; `level` 0 for the top. `page` is the
// 0-based page of the PDF, -1 for an entry that only groups others; `y` is
// in PDF points from the bottom of that page.
struct PdfBookmark
{
    QString title;
    int level = 0;
    int page = -1;
    double y = 0;
};

// Adds the outline objects with `bookmarks` to the update and the outline to
// the catalog, shown when the file opens (/PageMode /UseOutlines); nothing
// when no entry leads to a page of the document. Entries keep their nesting
// and those with children start closed; titles are written as UTF-16 text
// strings, so any script survives. An entry whose page was left out of the
// document (a page range) stays only as a group for entries below it that
// are in, and leads nowhere.
void addPdfOutline(PdfUpdate &update, const std::vector<PdfBookmark> &bookmarks);

}   // namespace pgx::prepared
