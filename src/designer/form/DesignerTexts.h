#pragma once

#include "report/resources/TpgxResources.h"

#include <QtCore/QStringList>

namespace pgx::designer {

// Adds the designer window's texts to the report's resources. Only keys
// the resources do not know yet are added, so a language file read earlier
// keeps its wording and calling it again is harmless.
void registerDesignerTexts();

// The file name without its folder, or "Untitled.pgr" for none.
QString shownName(const QString &fileName);
// "Pagoryn - " and the shown name.
QString windowCaption(const QString &fileName);
// The close and new-report question: "Save changes to" (dsSaveChangesTo),
// a blank, the name as the caption shows it and "?"; in a designer opened
// on a prepared page, "Save changes to preview page?".
QString saveQuestion(const QString &fileName, bool previewDesigner);
// What a load dropped, in one message: "Left out while loading" (dsLeftOut),
// the shown name and ":", then the warnings one a line.
QString loadWarningsMessage(const QString &fileName, const QStringList &warnings);
// Before a save over the template whose load reported errors: the shown
// name, a blank and dsSaveOverErrors ("was loaded with errors; ... Save
// anyway?").
QString saveOverErrorsQuestion(const QString &fileName);

// A filter of caption|patterns pairs ("Report (*.pgr)|*.pgr") as Qt's file
// dialogs take it ("Report (*.pgr)"): each caption without its own
// parenthesised patterns, followed by the pair's patterns in parentheses;
// pairs separated by ";;".
QString qtFileFilter(const QString &pairs);

}   // namespace pgx::designer
