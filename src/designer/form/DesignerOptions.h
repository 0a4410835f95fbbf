#pragma once

#include "designer/form/DesignerSettings.h"
#include "designer/model/GridKind.h"

namespace pgx::designer {

// What the designer options dialog edits, apart from its widgets: the
// designer's settings and units as the dialog shows them, which of them it
// may change, what OK hands back and what "Restore defaults" puts in.
class DesignerOptions
{
public:
    // `units` are those of report pages (0 cm, 1 inches, 2 pixels);
    // `shownGrid` the grid the workspace shows now.
    DesignerOptions(const DesignerSettings &settings, int units, GridKind shownGrid);

    // The unit choices and their three grid sizes are off while the
    // workspace shows a dialog page's grid or a dot-matrix page's character
    // grid: what they set would not be what the user sees.
    bool unitChoicesEnabled() const { return m_unitsEnabled; }

    // The values the dialog's controls show and change.
    DesignerSettings values;
    int units = 0;

    // The default layout's values ("Restore defaults" then closes with OK).
    void restoreDefaults();

    // The settings after OK, from those the designer had: the dialog grid
    // size always, the three unit grid sizes and the units only when the
    // unit choices were enabled, and every option of the dialog. What the
    // dialog does not show (zoom, view toggles other than the grid, recent
    // files, the watch list) stays as it was.
    DesignerSettings accepted(const DesignerSettings &current) const;
    // The units after OK (those of `currentUnits` when the choices were off).
    int acceptedUnits(int currentUnits) const;

    // The sizes the font size boxes offer.
    static QList<int> fontSizes() { return {8, 9, 10, 11, 12, 14}; }

private:
    bool m_unitsEnabled = true;
};

}   // namespace pgx::designer
