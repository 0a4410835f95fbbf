#pragma once

namespace pgx::engine {

// Installs the report's calc: from then on every report evaluates its
// expressions through its ReportEvaluation, with a script made with the
// report module among its modules. Start-up code calls it once, after the
// script engine is set up.
void installReportEvaluation();

}   // namespace pgx::engine
