#pragma once

#include <QtCore/QString>

class TpgxComponent;
class TpgxDataSet;
class TpgxDataSetLink;
class TpgxReport;

namespace pgx::datasets {

// The data source `report` finds by reference name (UserName, else its
// name) in the process-wide list: its own or one outside any report; null
// for an empty name, a null report or none.
TpgxDataSet *findByUserName(const TpgxReport *report, const QString &name);
// A DataSetName written to a page, band or view: the name is kept, and
// the source of that name among `owner`'s report's becomes the link (none
// found, or no report yet, keeps the previous link).
void linkByName(TpgxDataSetLink &link, const TpgxComponent *owner, const QString &name);

}   // namespace pgx::datasets
