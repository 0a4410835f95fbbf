#pragma once

#include "designer/inspector/TpgxPropertyEditor.h"

#include <QtCore/QList>

class TpgxComponent;
class TpgxCustomMemoView;
class TpgxDataBand;
class TpgxFrame;
class TpgxGroupHeader;
class TpgxReportPage;

// The edits made through the editors' dialogs, shared by the property
// editors ("..." and a double click on the row) and the component editors
// (a double click on the object, its context menu). Each opens its dialog
// on a working copy through editordialogs:: and, on OK, changes the objects
// as one undo step. Each returns true when something changed; Cancel, or
// OK on what was already there, changes nothing and records no step.
namespace pgx::designer {

// The first frame's copy; OK gives it to every frame.
bool editFrames(const EditorEnvironment &env, const QList<TpgxFrame *> &frames);
// The first text object's display format; OK gives it to every text object
// of `objects` that may be modified.
bool editDisplayFormats(const EditorEnvironment &env, const QList<TpgxComponent *> &objects);
// The first group header's condition; OK gives it to every header that may
// be modified.
bool editGroupConditions(const EditorEnvironment &env, const QList<TpgxGroupHeader *> &headers);
// The first data band's data set, or none and its row count; OK gives them
// to every band that may be modified.
bool chooseDataBandSources(const EditorEnvironment &env, const QList<TpgxDataBand *> &bands);
// Paper, margins, bins, columns and the page's other printing choices,
// applied to the page and to the pages its subreports show. Not for a page
// a subreport shows (its parent's settings reach it).
bool editPageOptions(const EditorEnvironment &env, TpgxReportPage &page);
// A system text object's text: a system variable or an aggregate over a
// data band of its page.
bool editSystemText(const EditorEnvironment &env, TpgxCustomMemoView &memo);

}   // namespace pgx::designer
