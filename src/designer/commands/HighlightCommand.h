#pragma once

class TpgxHighlight;

namespace pgx::designer {

class DesignerModel;

// Copies what the highlight editor edits: the condition, the font and the
// colour (Active is the run's, not the design's).
void copyHighlight(TpgxHighlight &to, const TpgxHighlight &from);

// The highlight editor's OK: every selected text object that may be
// modified (no rfDontModify) takes `edited`, as one undo step. The number
// of objects changed.
int applyHighlight(DesignerModel &model, const TpgxHighlight &edited);

}   // namespace pgx::designer
