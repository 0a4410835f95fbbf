#pragma once

#include "report/component/Units.h"

#include <QtCore/QStringList>

#include <optional>

class TpgxFont;

namespace pgx::designer {

class DataBandEditing;
class FormatEditing;
class FrameEditing;
class GroupEditing;
class PageOptionsEditing;
class SystemTextEditing;

// The dialogs the property and component editors open, each run through
// the user prompts (UserPrompts::runDialog, askColour, askFont,
// askOpenFileName), which tests answer. Every function returns nothing (or
// false) for Cancel.
namespace editordialogs {

std::optional<TColor> chooseColor(TColor current);
// Edits `font` in place; false when cancelled (the font is then unchanged).
bool chooseFont(TpgxFont &font);
std::optional<QStringList> editLines(const QString &title, const QStringList &lines);
// A picture file to load; nothing for Cancel.
std::optional<QString> choosePicture();

// The editors' own dialogs. Each works on the rules object it is given (a
// working copy, changed as the user changes the controls) and returns true
// for OK; the caller then applies the copy.
bool editFrame(FrameEditing &editing);
bool editDisplayFormat(FormatEditing &editing);
bool editGroup(GroupEditing &editing);
bool chooseDataSource(DataBandEditing &editing);
bool editPageOptions(PageOptionsEditing &editing);
bool editSystemText(SystemTextEditing &editing);

}   // namespace editordialogs

}   // namespace pgx::designer
