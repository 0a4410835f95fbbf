#include "designer/form/DesignerOptions.h"

#include "designer/form/WindowLayout.h"

#include <algorithm>

namespace pgx::designer {

DesignerOptions::DesignerOptions(const DesignerSettings &settings, int units, GridKind shownGrid)
    : values(settings), units(std::clamp(units, 0, 2)),
      m_unitsEnabled(shownGrid != GridKind::Dialog && shownGrid != GridKind::Characters)
{ }

void DesignerOptions::restoreDefaults()
{
    const DesignerSettings defaults = DesignerSettings::read(defaultLayout());
    // Only what the dialog shows; the units follow the default layout too.
    DesignerSettings restored = values;
    restored.grid1 = defaults.grid1;
    restored.grid2 = defaults.grid2;
    restored.grid3 = defaults.grid3;
    restored.grid4 = defaults.grid4;
    restored.showGrid = defaults.showGrid;
    restored.gridAlign = defaults.gridAlign;
    restored.scriptFontName = defaults.scriptFontName;
    restored.scriptFontSize = defaults.scriptFontSize;
    restored.memoFontName = defaults.memoFontName;
    restored.memoFontSize = defaults.memoFontSize;
    restored.useObjectFont = defaults.useObjectFont;
    restored.workspaceColor = defaults.workspaceColor;
    restored.toolsColor = defaults.toolsColor;
    restored.gridLcd = defaults.gridLcd;
    restored.bandsGap = defaults.bandsGap;
    restored.editAfterInsert = defaults.editAfterInsert;
    restored.freeBands = defaults.freeBands;
    restored.showBandCaptions = defaults.showBandCaptions;
    restored.dropFields = defaults.dropFields;
    restored.showStartup = defaults.showStartup;
    values = restored;
    units = defaults.savedUnits;
}

DesignerSettings DesignerOptions::accepted(const DesignerSettings &current) const
{
    DesignerSettings s = current;
    // A size of 0 or less would give no grid at all: such a value is
    // ignored, as the store ignores it.
    const auto step = [](double value, double previous) { return value > 0 ? value : previous; };
    s.grid4 = step(values.grid4, current.grid4);
    if (m_unitsEnabled) {
        s.grid1 = step(values.grid1, current.grid1);
        s.grid2 = step(values.grid2, current.grid2);
        s.grid3 = step(values.grid3, current.grid3);
        s.units = s.savedUnits = std::clamp(units, 0, 2);
    }
    s.showGrid = values.showGrid;
    s.gridAlign = values.gridAlign;
    s.editAfterInsert = values.editAfterInsert;
    s.showBandCaptions = values.showBandCaptions;
    s.dropFields = values.dropFields;
    s.showStartup = values.showStartup;
    s.freeBands = values.freeBands;
    s.bandsGap = values.bandsGap >= 0 ? values.bandsGap : current.bandsGap;
    s.scriptFontName = values.scriptFontName;
    s.scriptFontSize = values.scriptFontSize > 0 ? values.scriptFontSize : current.scriptFontSize;
    s.memoFontName = values.memoFontName;
    s.memoFontSize = values.memoFontSize > 0 ? values.memoFontSize : current.memoFontSize;
    s.useObjectFont = values.useObjectFont;
    // A workspace colour of 0 marks settings that were never read, which
    // are not written back: black is kept as the nearest other colour, so
    // that choosing it does not lose every setting.
    s.workspaceColor = values.workspaceColor == 0 ? 1 : values.workspaceColor;
    s.toolsColor = values.toolsColor;
    s.gridLcd = values.gridLcd;
    return s;
}

int DesignerOptions::acceptedUnits(int currentUnits) const
{
    return m_unitsEnabled ? std::clamp(units, 0, 2) : currentUnits;
}

}   // namespace pgx::designer
