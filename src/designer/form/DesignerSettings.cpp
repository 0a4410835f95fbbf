#include "designer/form/DesignerSettings.h"

#include "designer/form/RecentFiles.h"
#include "designer/form/SettingsSource.h"
#include "platform/format/CommaText.h"
#include "platform/settings/KeyStore.h"
#include "preview/layout/TpgxPageList.h"

#include <QtCore/QRegularExpression>

#include <cmath>
#include <limits>

namespace pgx::designer {

namespace {

// The workspace never zooms past this (ZoomSteps.h).
// Characters are never a user's choice: only dot-matrix pages show them.
constexpr int kMaxSavedUnits = 2;

const QString kInspectorSection = QStringLiteral("Form4.TpgxObjectInspector");

// A positive finite step, else the default ("also when 0").
double gridStep(const SettingsSource &source, const QString &name, double defaultValue)
{
    const double value = source.readFloat(designerSection(), name, defaultValue);
    return std::isfinite(value) && value > 0 ? value : defaultValue;
}

int fontSize(const SettingsSource &source, const QString &name)
{
    const qint64 value
        = source.readInteger(designerSection(), name, DesignerSettings::kDefaultFontSize);
    return value >= 1 && value <= 1000 ? int(value) : DesignerSettings::kDefaultFontSize;
}

QStringList lines(const QString &text)
{
    if (text.isEmpty())
        return {};
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    QStringList result = text.split(breaks);
    // Each line ends with a break, so the last piece is no line.
    if (result.last().isEmpty())
        result.removeLast();
    return result;
}

QString linesText(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QLatin1String("\r\n");
    return text;
}

}   // namespace

QString formSection(const QString &className)
{
    return QLatin1String("Form4.") + className;
}

QString toolBarSection(const QString &toolBarName)
{
    return QLatin1String("ToolBar4.") + toolBarName;
}

QString dockSiteSection(const QString &siteName)
{
    return QLatin1String("Dock4.") + siteName;
}

QString designerSection()
{
    return formSection(QStringLiteral("TpgxDesignerForm"));
}

bool usesDefaultLayout(const SettingsSource &source)
{
    const QString section = designerSection();
    return !source.isReadable() || !source.valueExists(section, QStringLiteral("Scale"))
        || source.readInteger(section, QStringLiteral("WorkspaceColor"), TpgxDesigner::kWindowColor)
        == 0;
}

DesignerSettings DesignerSettings::read(const SettingsSource &source)
{
    const QString s = designerSection();
    DesignerSettings d;
    const double scale = source.readFloat(s, QStringLiteral("Scale"), d.scale);
    if (std::isfinite(scale) && scale > 0 && scale <= preview::kMaxZoom)
        d.scale = scale;
    d.showGrid = source.readBool(s, QStringLiteral("ShowGrid"), d.showGrid);
    d.gridAlign = source.readBool(s, QStringLiteral("GridAlign"), d.gridAlign);
    d.showRulers = source.readBool(s, QStringLiteral("ShowRulers"), d.showRulers);
    d.showGuides = source.readBool(s, QStringLiteral("ShowGuides"), d.showGuides);
    d.grid1 = gridStep(source, QStringLiteral("Grid1"), d.grid1);
    d.grid2 = gridStep(source, QStringLiteral("Grid2"), d.grid2);
    d.grid3 = gridStep(source, QStringLiteral("Grid3"), d.grid3);
    d.grid4 = gridStep(source, QStringLiteral("Grid4"), d.grid4);
    const qint64 units = source.readInteger(s, QStringLiteral("Units"), 0);
    d.units = d.savedUnits = units >= 0 && units <= kMaxSavedUnits ? int(units) : 0;
    d.scriptFontName = source.readString(s, QStringLiteral("ScriptFontName"), d.scriptFontName);
    d.scriptFontSize = fontSize(source, QStringLiteral("ScriptFontSize"));
    d.memoFontName = source.readString(s, QStringLiteral("MemoFontName"), d.memoFontName);
    d.memoFontSize = fontSize(source, QStringLiteral("MemoFontSize"));
    d.useObjectFont = source.readBool(s, QStringLiteral("UseObjectFont"), d.useObjectFont);
    d.workspaceColor
        = TColor(source.readInteger(s, QStringLiteral("WorkspaceColor"), d.workspaceColor));
    d.toolsColor = TColor(source.readInteger(s, QStringLiteral("ToolsColor"), d.toolsColor));
    d.gridLcd = source.readBool(s, QStringLiteral("GridLCD"), d.gridLcd);
    d.editAfterInsert = source.readBool(s, QStringLiteral("EditAfterInsert"), d.editAfterInsert);
    d.recentFiles
        = RecentFiles(format::fromCommaText(source.readString(s, QStringLiteral("RecentFiles"))))
              .files();
    d.freeBands = source.readBool(s, QStringLiteral("FreeBands"), d.freeBands);
    const qint64 gap = source.readInteger(s, QStringLiteral("BandsGap"), d.bandsGap);
    if (gap >= 0 && gap <= 1000)
        d.bandsGap = int(gap);
    d.showBandCaptions = source.readBool(s, QStringLiteral("ShowBandCaptions"), d.showBandCaptions);
    d.dropFields = source.readBool(s, QStringLiteral("DropFields"), d.dropFields);
    d.showStartup = source.readBool(s, QStringLiteral("ShowStartup"), d.showStartup);
    d.watchList = lines(source.readString(s, QStringLiteral("WatchList")));
    return d;
}

bool DesignerSettings::write(KeyStore &store) const
{
    if (!canWrite())
        return false;
    const QString s = designerSection();
    bool ok = store.writeFloat(s, QStringLiteral("Scale"), scale);
    ok &= store.writeBool(s, QStringLiteral("ShowGrid"), showGrid);
    ok &= store.writeBool(s, QStringLiteral("GridAlign"), gridAlign);
    ok &= store.writeBool(s, QStringLiteral("ShowRulers"), showRulers);
    ok &= store.writeBool(s, QStringLiteral("ShowGuides"), showGuides);
    ok &= store.writeFloat(s, QStringLiteral("Grid1"), grid1);
    ok &= store.writeFloat(s, QStringLiteral("Grid2"), grid2);
    ok &= store.writeFloat(s, QStringLiteral("Grid3"), grid3);
    ok &= store.writeFloat(s, QStringLiteral("Grid4"), grid4);
    ok &= store.writeInteger(s, QStringLiteral("Units"), savedUnits);
    ok &= store.writeString(s, QStringLiteral("ScriptFontName"), scriptFontName);
    ok &= store.writeInteger(s, QStringLiteral("ScriptFontSize"), scriptFontSize);
    ok &= store.writeString(s, QStringLiteral("MemoFontName"), memoFontName);
    ok &= store.writeInteger(s, QStringLiteral("MemoFontSize"), memoFontSize);
    ok &= store.writeBool(s, QStringLiteral("UseObjectFont"), useObjectFont);
    ok &= store.writeInteger(s, QStringLiteral("WorkspaceColor"), workspaceColor);
    ok &= store.writeInteger(s, QStringLiteral("ToolsColor"), toolsColor);
    ok &= store.writeBool(s, QStringLiteral("GridLCD"), gridLcd);
    ok &= store.writeBool(s, QStringLiteral("EditAfterInsert"), editAfterInsert);
    ok &= store.writeBool(s, QStringLiteral("LocalizedOI"), localizedOi);
    ok &= store.writeString(s, QStringLiteral("RecentFiles"), format::toCommaText(recentFiles));
    ok &= store.writeBool(s, QStringLiteral("FreeBands"), freeBands);
    ok &= store.writeInteger(s, QStringLiteral("BandsGap"), bandsGap);
    ok &= store.writeBool(s, QStringLiteral("ShowBandCaptions"), showBandCaptions);
    ok &= store.writeBool(s, QStringLiteral("DropFields"), dropFields);
    ok &= store.writeBool(s, QStringLiteral("ShowStartup"), showStartup);
    ok &= store.writeString(s, QStringLiteral("WatchList"), linesText(watchList));
    return ok;
}

InspectorSplit InspectorSplit::read(const SettingsSource &source, int inspectorWidth)
{
    InspectorSplit split;
    const qint64 pos
        = source.readInteger(kInspectorSection, QStringLiteral("SplitPos"), inspectorWidth / 2);
    split.splitPos = int(qBound(qint64(0), pos, qint64(qMax(0, inspectorWidth - 10))));
    const qint64 pos1
        = source.readInteger(kInspectorSection, QStringLiteral("Split1Pos"), kDefaultSplit1Pos);
    split.split1Pos
        = pos1 < 10 || pos1 > std::numeric_limits<int>::max() ? kDefaultSplit1Pos : int(pos1);
    return split;
}

bool InspectorSplit::write(KeyStore &store) const
{
    return store.writeInteger(kInspectorSection, QStringLiteral("SplitPos"), splitPos)
        & store.writeInteger(kInspectorSection, QStringLiteral("Split1Pos"), split1Pos);
}

}   // namespace pgx::designer
