#pragma once

#include <QtCore/QString>

namespace pgx::designer {

// Adds the designer window's texts to the report's resources. Only keys
// the resources do not know yet are added, so a language file read earlier
// keeps its wording and calling it again is harmless.
void registerDesignerTexts();

// The resource text of `key` (pgxResources().get).
QString designerText(const char *key);

// "Pagoryn - " and the file name without its folder, or "Untitled.pgr".
QString windowCaption(const QString &fileName);
// The close and new-report question: "Save changes to" (dsSaveChangesTo),
// a blank, the name as the caption shows it and "?"; in a designer opened
// on a prepared page, "Save changes to preview page?".
QString saveQuestion(const QString &fileName, bool previewDesigner);

// A filter of caption|patterns pairs ("Report (*.pgr)|*.pgr") as Qt's file
// dialogs take it ("Report (*.pgr)"): each caption without its own
// parenthesised patterns, followed by the pair's patterns in parentheses;
// pairs separated by ";;".
QString qtFileFilter(const QString &pairs);

}   // namespace pgx::designer
