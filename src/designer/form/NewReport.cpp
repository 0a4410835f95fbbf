#include "designer/form/NewReport.h"

#include "designer/form/PageTabs.h"
#include "designer/form/TpgxDesigner.h"
#include "meta/ClassRegistry.h"
#include "report/bands/Bands.h"
#include "report/component/Units.h"
#include "report/pages/TpgxDataPage.h"
#include "report/pages/TpgxReportPage.h"
#include "report/root/TpgxReport.h"
#include "report/views/TpgxMemoView.h"

namespace pgx::designer {

namespace {

const QString kDotMatrixPage = QStringLiteral("TpgxDMPPage");

TpgxPage *newReportPage(TpgxReport &report)
{
    if (report.dotMatrixReport() && ClassRegistry::find(kDotMatrixPage)) {
        MetaComponent *created = ClassRegistry::create(kDotMatrixPage, &report);
        if (auto *page = qobject_cast<TpgxPage *>(created))
            return page;
        delete created;
    }
    return new TpgxReportPage(&report);
}

}   // namespace

bool ensurePages(TpgxReport &report)
{
    if (!pagetabs::pagesOf(report).isEmpty())
        return false;
    (new TpgxDataPage(&report))->setName(QStringLiteral("Data"));
    newReportPage(report)->setName(QStringLiteral("Page1"));
    return true;
}

NewReportDefaults newReportDefaults(const TpgxDesigner *designer, DesignUnits units, int gap)
{
    NewReportDefaults defaults;
    defaults.bandHeight = bandHeight(units);
    defaults.bandGap = gap;
    if (designer) {
        defaults.scriptLanguage = designer->defaultScriptLanguage();
        defaults.leftMargin = designer->defaultLeftMargin();
        defaults.rightMargin = designer->defaultRightMargin();
        defaults.topMargin = designer->defaultTopMargin();
        defaults.bottomMargin = designer->defaultBottomMargin();
        defaults.paperSize = designer->defaultPaperSize();
        defaults.landscape = designer->defaultOrientation() == TpgxReportPage::poLandscape;
        return defaults;
    }
    const TpgxReportPage page;
    defaults.leftMargin = page.leftMargin();
    defaults.rightMargin = page.rightMargin();
    defaults.topMargin = page.topMargin();
    defaults.bottomMargin = page.bottomMargin();
    defaults.paperSize = page.paperSize();
    defaults.landscape = page.orientation() == TpgxReportPage::poLandscape;
    return defaults;
}

void buildNewReport(TpgxReport &report, const TpgxDesigner *designer, DesignUnits units, int gap)
{
    pgx::buildNewReport(report, newReportDefaults(designer, units, gap));
    const auto *page = qobject_cast<TpgxReportPage *>(pagetabs::pagesOf(report).value(1));
    TpgxPageFooter *footer = page ? page->firstBandOf<TpgxPageFooter>() : nullptr;
    if (!footer)
        return;
    auto *memo = new TpgxMemoView(footer);
    memo->setName(QStringLiteral("Memo1"));
    const double left
        = (page->paperWidth() - page->leftMargin() - page->rightMargin() - 20) * kPg01cm;
    memo->setBounds(left, 0, 2 * kPg1cm, 5 * kPg01cm);
    memo->setHAlign(TpgxCustomMemoView::haRight);
    memo->setText(QStringLiteral("[Page#]"));
}

}   // namespace pgx::designer
