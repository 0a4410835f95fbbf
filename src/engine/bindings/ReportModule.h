#pragma once

#include "script/runtime/Items.h"

namespace pgx::script {
class TkxClassVariable;
class TkxScript;
}   // namespace pgx::script

namespace pgx::engine {

// The report unit's registration module: the report's constants,
// enumerations and classes, the process-wide variables and the global
// functions of the designer's function list, one file per family
// (BindingFamilies.h). Declaration texts are registered verbatim; published
// properties come from the reflection, ancestors declared before
// descendants so each property is listed where it is first published.
// Report classes the class registry can make get it as their script
// factory, so an inherited "constructor Create(AOwner)" makes the class it
// is called through. Classes this program does not have are declared by
// name with their ancestor, so scripts that name them compile; members that
// would need them raise "<name> is not available on this platform yet"
// (the debts are marked where they are declared). The global aggregates
// raise "<name> is calculated only while a report runs": a run declares
// them again as macro functions, which are found first.
// tests/data/engine/report_module.xml is the golden listing of the module.
class TpgxReportFunctions : public script::TkxItemList
{
public:
    explicit TpgxReportFunctions(script::TkxScript &script);
};

// Makes the class of a reflected object known to a script when it is not:
// declared under its own name, its ancestor the nearest registered base
// class (declared the same way first), and so on for the classes of its
// object properties, so that every member a script may reach has a type.
// The class variable, or nullptr for no class.
script::TkxClassVariable *ensureClass(script::TkxScript &script, const QMetaObject *meta);

// Lists the report module after the script library's modules (which it
// lists first when that has not happened yet). Start-up code calls it once;
// later calls do nothing.
void registerReportModules();

}   // namespace pgx::engine
