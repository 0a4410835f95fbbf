#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

class TpgxPage;

namespace pgx::designer {

// One item of the Insert Band menu. Tags below 100 index the band class
// table; tag - 100 does for the "Vertical bands" submenu, whose bands are
// vertical.
struct BandMenuItem
{
    int tag;
    const char *className;
    const char *captionKey;   // resource text key
    const char *caption;      // its English text
};

// The menu's items in order: the 18 horizontal kinds (captions 2429..2446),
// then the 8 vertical ones (2448..2455) under the submenu kVerticalBandsKey.
extern const char *const kVerticalBandsKey;   // "Vertical bands"
const QList<BandMenuItem> &bandMenuItems();
// The class a tag inserts, and whether the band is vertical; empty for an
// unknown tag.
QString bandClassOfTag(int tag);
inline bool isVerticalBandTag(int tag)
{
    return tag >= 100;
}

// Whether the item is offered on `page`: a page has at most one report
// title, report summary, page header, page footer, column header and
// column footer.
bool bandMenuItemEnabled(const TpgxPage &page, int tag);

}   // namespace pgx::designer
