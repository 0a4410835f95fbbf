#pragma once

#include "designer/form/DesignUnits.h"
#include "report/root/NewReport.h"

class TpgxDesigner;
class TpgxReport;

namespace pgx::designer {

// Gives a report without pages the data page "Data" and the page "Page1"
// (a dot-matrix page in a dot-matrix report, when that class is
// registered). True when pages were added.
bool ensurePages(TpgxReport &report);

// The first page and script of a new report as `designer` gives them;
// without one, PascalScript and the page's own defaults (A4 portrait, no
// margins). The bands are `units` high, `gap` apart.
NewReportDefaults newReportDefaults(const TpgxDesigner *designer, DesignUnits units, int gap);

// The designer's New Report: the report cleared, "Data" and "Page1",
// "ReportTitle1", "MasterData1" and "PageFooter1", and in the footer the
// text "[Page#]" ("Memo1"), 2 cm wide and right-aligned at the right end
// of the printable width.
void buildNewReport(TpgxReport &report, const TpgxDesigner *designer, DesignUnits units, int gap);

}   // namespace pgx::designer
