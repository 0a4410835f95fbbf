#pragma once

#include <QtCore/QString>

namespace pgx::designer {

// Adds the texts of the editors' dialogs (frame, display format, group,
// data band, page settings, system text) to the report's resources; keys a
// language file already gave keep their wording.
void registerEditorDialogTexts();

// The resource text of `key`, the texts above registered.
QString dialogText(const char *key);

}   // namespace pgx::designer
