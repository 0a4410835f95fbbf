#pragma once

#include "report/component/Units.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace pgx {

// The colour a platform colour identifier names ("clRed", "clMoneyGreen",
// the system colours of SystemColors.h, "clNone"), compared without regard
// to case; nothing for other names.
std::optional<TColor> colorByName(const QString &identifier);
// The identifier of a named or system colour ("clRed", "clBtnFace",
// "clNone"); empty for any other value.
QString colorName(TColor color);
// The named colours in their list order, then the system colours: what a
// colour drop-down offers.
QStringList colorNames();

}   // namespace pgx
