#pragma once

#include "designer/form/TpgxDesigner.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace pgx {
class KeyStore;
}

namespace pgx::designer {

class SettingsSource;

// The designer window's own values in the settings store, section
// "Form4.TpgxDesignerForm". Read when the window is shown, written when it
// closes. Units: 0 centimetres, 1 inches, 2 pixels, 3 characters.
struct DesignerSettings
{
    static constexpr int kDefaultFontSize = 10;

    double scale = 1.0;
    bool showGrid = true;
    bool gridAlign = true;
    bool showRulers = true;
    bool showGuides = true;
    // Grid steps: centimetres, inches, pixels, pixels of dialog pages.
    double grid1 = 0.1;
    double grid2 = 0.1;
    double grid3 = 4;
    double grid4 = 4;
    // The units shown now, and the user's last choice for report pages:
    // reading sets both, writing keeps the latter, so that a dot-matrix
    // page shown last does not leave characters for the next report.
    int units = 0;
    int savedUnits = 0;
    QString scriptFontName = QStringLiteral("Courier New");
    int scriptFontSize = kDefaultFontSize;
    QString memoFontName = QStringLiteral("Arial");
    int memoFontSize = kDefaultFontSize;
    bool useObjectFont = true;
    TColor workspaceColor = TpgxDesigner::kWindowColor;
    TColor toolsColor = TpgxDesigner::kWindowColor;
    bool gridLcd = false;
    bool editAfterInsert = false;
    // The inspector's localized-names flag: written, never read back here
    // (the inspector reads it itself).
    bool localizedOi = false;
    QStringList recentFiles;   // oldest first
    bool freeBands = false;
    int bandsGap = 4;
    bool showBandCaptions = true;
    bool dropFields = true;
    bool showStartup = true;
    QStringList watchList;

    // Missing values take the defaults above. So do values no window could
    // use: a scale outside (0, 20], grid steps of 0 or less, units other
    // than 0..2, font sizes below 1, a negative band gap.
    static DesignerSettings read(const SettingsSource &source);
    // A workspace colour of 0 means the settings were never read properly:
    // nothing may be written then (the designer's windows neither).
    bool canWrite() const { return workspaceColor != 0; }
    // False, and nothing written, when canWrite() is false or the store
    // refuses the values.
    bool write(KeyStore &store) const;

    friend bool operator==(const DesignerSettings &, const DesignerSettings &) = default;
};

// "Form4." + a window class, "ToolBar4." + a toolbar, "Dock4." + a dock site.
QString formSection(const QString &className);
QString toolBarSection(const QString &toolBarName);
QString dockSiteSection(const QString &siteName);
QString designerSection();   // "Form4.TpgxDesignerForm"

// Whether the settings must come from the default layout instead of
// `source`: it cannot be read, it has no Scale, or its WorkspaceColor is 0.
bool usesDefaultLayout(const SettingsSource &source);

// The object inspector's two splitters, section "Form4.TpgxObjectInspector".
struct InspectorSplit
{
    int splitPos = 0;
    int split1Pos = kDefaultSplit1Pos;

    static constexpr int kDefaultSplit1Pos = 65;

    // SplitPos: half `inspectorWidth` when missing, never more than the
    // width less 10, nor below 0. Split1Pos: 65 when missing or below 10.
    static InspectorSplit read(const SettingsSource &source, int inspectorWidth);
    bool write(KeyStore &store) const;

    friend bool operator==(const InspectorSplit &, const InspectorSplit &) = default;
};

}   // namespace pgx::designer
