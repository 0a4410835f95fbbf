#include "engine/bindings/ReportInstallation.h"

#include "engine/bindings/ReportModule.h"
#include "engine/expressions/ReportEvaluation.h"
#include "report/root/TpgxReport.h"

namespace pgx::engine {

void installReportEvaluation()
{
    // Every report script is made with the report module among its modules.
    registerReportModules();
    TpgxReport::setValueHook([](TpgxReport &report, const QVariant &value) {
        ReportEvaluation::of(report).setCurrentValue(value);
    });
    TpgxReport::setCalcHook([](TpgxReport &report, const QString &expression) {
        return ReportEvaluation::of(report).calc(expression);
    });
}

}   // namespace pgx::engine
