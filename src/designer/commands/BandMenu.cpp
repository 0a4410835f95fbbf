#include "designer/commands/BandMenu.h"

#include "report/bands/TpgxBand.h"
#include "report/pages/TpgxPage.h"

#include <algorithm>
#include <iterator>

namespace pgx::designer {

namespace {

// The band class table, indexed by tag (and by tag - 100).
constexpr const char *kBandClasses[] = {
    "TpgxReportTitle",   "TpgxReportSummary", "TpgxPageHeader", "TpgxPageFooter",
    "TpgxHeader",        "TpgxFooter",        "TpgxMasterData", "TpgxDetailData",
    "TpgxSubdetailData", "TpgxDataBand4",     "TpgxDataBand5",  "TpgxDataBand6",
    "TpgxGroupHeader",   "TpgxGroupFooter",   "TpgxChild",      "TpgxColumnHeader",
    "TpgxColumnFooter",  "TpgxOverlay",
};
constexpr int kBandClassCount = int(std::size(kBandClasses));
static_assert(kBandClassCount == 18);

// Classes a page holds at most once.
constexpr int kSingleTags[] = {0, 1, 2, 3, 15, 16};

}   // namespace

const QList<BandMenuItem> &bandMenuItems()
{
    static const QList<BandMenuItem> kItems = {
        {0, kBandClasses[0], "2429", "Report Title"},
        {1, kBandClasses[1], "2430", "Report Summary"},
        {2, kBandClasses[2], "2431", "Page Header"},
        {3, kBandClasses[3], "2432", "Page Footer"},
        {4, kBandClasses[4], "2433", "Header"},
        {5, kBandClasses[5], "2434", "Footer"},
        {6, kBandClasses[6], "2435", "Master Data"},
        {7, kBandClasses[7], "2436", "Detail Data"},
        {8, kBandClasses[8], "2437", "Subdetail Data"},
        {9, kBandClasses[9], "2438", "Data 4th level"},
        {10, kBandClasses[10], "2439", "Data 5th level"},
        {11, kBandClasses[11], "2440", "Data 6th level"},
        {12, kBandClasses[12], "2441", "Group Header"},
        {13, kBandClasses[13], "2442", "Group Footer"},
        {14, kBandClasses[14], "2443", "Child"},
        {15, kBandClasses[15], "2444", "Column Header"},
        {16, kBandClasses[16], "2445", "Column Footer"},
        {17, kBandClasses[17], "2446", "Overlay"},
        {104, kBandClasses[4], "2448", "Header"},
        {105, kBandClasses[5], "2449", "Footer"},
        {106, kBandClasses[6], "2450", "Master Data"},
        {107, kBandClasses[7], "2451", "Detail Data"},
        {108, kBandClasses[8], "2452", "Subdetail Data"},
        {112, kBandClasses[12], "2453", "Group Header"},
        {113, kBandClasses[13], "2454", "Group Footer"},
        {114, kBandClasses[14], "2455", "Child"},
    };
    return kItems;
}

const char *const kVerticalBandsKey = "2447";

QString bandClassOfTag(int tag)
{
    const int index = tag >= 100 ? tag - 100 : tag;
    if (index < 0 || index >= kBandClassCount)
        return {};
    return QString::fromLatin1(kBandClasses[index]);
}

bool bandMenuItemEnabled(const TpgxPage &page, int tag)
{
    if (!std::count(std::begin(kSingleTags), std::end(kSingleTags), tag))
        return true;
    const QByteArray className = kBandClasses[tag];
    for (const TpgxComponent *object : page.objects())
        if (qobject_cast<const TpgxBand *>(object)
            && className == object->metaObject()->className())
            return false;
    return true;
}

}   // namespace pgx::designer
