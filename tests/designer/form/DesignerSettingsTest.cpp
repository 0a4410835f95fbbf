#include "designer/form/DesignerSettings.h"
#include "designer/form/SettingsSource.h"
#include "designer/form/WindowLayout.h"
#include "platform/settings/KeyStore.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace pgx::designer {
namespace {

const QString kForm = QStringLiteral("Form4.TpgxDesignerForm");

// A store with `values` in the designer's section and nothing else.
MemorySettings designerValues(std::initializer_list<std::pair<const char *, QVariant>> values)
{
    MemorySettings settings;
    for (const auto &[name, value] : values)
        settings.setValue(kForm, QLatin1String(name), value);
    return settings;
}

TEST(DesignerSettings, AnEmptyStoreGivesTheDefaults)
{
    const DesignerSettings d = DesignerSettings::read(MemorySettings());
    EXPECT_EQ(d, DesignerSettings());
    EXPECT_EQ(d.scale, 1.0);
    EXPECT_TRUE(d.showGrid && d.gridAlign && d.showRulers && d.showGuides);
    EXPECT_EQ(d.grid1, 0.1);
    EXPECT_EQ(d.grid3, 4);
    EXPECT_EQ(d.scriptFontName, "Courier New");
    EXPECT_EQ(d.memoFontName, "Arial");
    EXPECT_EQ(d.workspaceColor, TpgxDesigner::kWindowColor);
    EXPECT_EQ(d.bandsGap, 4);
    EXPECT_TRUE(d.showBandCaptions && d.dropFields && d.showStartup && d.useObjectFont);
    EXPECT_FALSE(d.freeBands || d.editAfterInsert || d.gridLcd);
}

TEST(DesignerSettings, ValuesNoWindowCouldUseFallBackToTheDefaults)
{
    struct Case
    {
        const char *name;
        QVariant stored;
        double DesignerSettings::*field;
        double expected;
    };
    const Case cases[] = {
        {"Grid1", 0.0, &DesignerSettings::grid1, 0.1},
        {"Grid2", 0, &DesignerSettings::grid2, 0.1},
        {"Grid3", 0.0, &DesignerSettings::grid3, 4},
        {"Grid4", 0.0, &DesignerSettings::grid4, 4},
        {"Grid1", -0.5, &DesignerSettings::grid1, 0.1},
        {"Grid2", 0.25, &DesignerSettings::grid2, 0.25},
        {"Grid4", 8, &DesignerSettings::grid4, 8},
        {"Scale", 0.0, &DesignerSettings::scale, 1},
        {"Scale", -2.0, &DesignerSettings::scale, 1},
        {"Scale", 500.0, &DesignerSettings::scale, 1},
        {"Scale", 1.5, &DesignerSettings::scale, 1.5},
    };
    for (const Case &c : cases) {
        const DesignerSettings d = DesignerSettings::read(designerValues({{c.name, c.stored}}));
        EXPECT_EQ(d.*c.field, c.expected) << c.name << " " << c.stored.toString().toStdString();
    }

    struct IntCase
    {
        const char *name;
        int stored;
        int DesignerSettings::*field;
        int expected;
    };
    const IntCase ints[] = {
        {"Units", 1, &DesignerSettings::units, 1},
        {"Units", 2, &DesignerSettings::savedUnits, 2},
        {"Units", 3, &DesignerSettings::units, 0},   // characters are a page's, not a choice
        {"Units", -1, &DesignerSettings::units, 0},
        {"ScriptFontSize", 0, &DesignerSettings::scriptFontSize, 10},
        {"MemoFontSize", 14, &DesignerSettings::memoFontSize, 14},
        {"BandsGap", -3, &DesignerSettings::bandsGap, 4},
        {"BandsGap", 0, &DesignerSettings::bandsGap, 0},
    };
    for (const IntCase &c : ints) {
        const DesignerSettings d = DesignerSettings::read(designerValues({{c.name, c.stored}}));
        EXPECT_EQ(d.*c.field, c.expected) << c.name << " " << c.stored;
    }
}

TEST(DesignerSettings, RoundTripThroughAnIniFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("designer.ini"));

    DesignerSettings d;
    d.scale = 1.75;
    d.showGrid = false;
    d.grid1 = 0.25;
    d.grid4 = 8;
    d.units = 3;   // a dot-matrix page was shown last
    d.savedUnits = 1;
    d.scriptFontName = QStringLiteral("DejaVu Sans Mono");
    d.memoFontSize = 12;
    d.workspaceColor = 0x00FFEEDD;
    d.toolsColor = -16777201;
    d.gridLcd = d.editAfterInsert = d.freeBands = true;
    d.showStartup = false;
    d.bandsGap = 7;
    d.recentFiles = {QStringLiteral("/home/a/report one.pgr"), QStringLiteral("/tmp/b,c.pgr"),
                     QStringLiteral("/tmp/\"q\".pgr")};
    d.watchList = {QStringLiteral("Page#"), QStringLiteral("<Customers.\"Name\">")};
    WindowState inspector{5, 6, 170, 400, false, false, QStringLiteral("LeftDockSite2")};
    ToolBarState bar{true, true, 300, 200, 576, 27, QStringLiteral("DockBottom")};
    DockSiteState site;
    site.windows = {layout::kReportTree, layout::kObjectInspector};
    site.width = 180;
    site.size = 120;
    {
        KeyStore store(path);
        ASSERT_TRUE(d.write(store));
        ASSERT_TRUE(inspector.write(store, layout::kObjectInspector));
        ASSERT_TRUE(bar.write(store, layout::kTextBar));
        ASSERT_TRUE(site.write(store, layout::kLeftSite2));
        ASSERT_TRUE((InspectorSplit{80, 70}).write(store));
        ASSERT_TRUE(store.save());
    }
    KeyStore store(path);
    const KeyStoreSource source(store);
    EXPECT_FALSE(usesDefaultLayout(source));
    DesignerSettings expected = d;
    expected.units = 1;   // the saved units come back as both
    EXPECT_EQ(DesignerSettings::read(source), expected);
    EXPECT_EQ(store.readInteger(kForm, QStringLiteral("Units")), 1);
    EXPECT_EQ(WindowState::read(source, layout::kObjectInspector, {}), inspector);
    EXPECT_EQ(ToolBarState::read(source, layout::kTextBar, {}), bar);
    EXPECT_EQ(DockSiteState::read(source, layout::kLeftSite2, {}), site);
    EXPECT_EQ(InspectorSplit::read(source, 200), (InspectorSplit{80, 70}));
}

TEST(DesignerSettings, NothingIsWrittenWhileTheWorkspaceColourIsZero)
{
    QTemporaryDir dir;
    KeyStore store(dir.filePath(QStringLiteral("s.ini")));
    DesignerSettings d;
    d.workspaceColor = 0;
    EXPECT_FALSE(d.write(store));
    EXPECT_FALSE(store.isModified());
}

TEST(DesignerSettings, TheDefaultLayoutReplacesAStoreThatCannotServe)
{
    QTemporaryDir dir;
    const QString unreadable = dir.filePath(QStringLiteral("folder.ini"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.ini")));
    KeyStore folder(unreadable);
    struct Case
    {
        const char *what;
        const SettingsSource *source;
        bool usesDefaults;
    };
    const MemorySettings empty;
    const MemorySettings withScale = designerValues({{"Scale", 1.0}});
    const MemorySettings black = designerValues({{"Scale", 1.0}, {"WorkspaceColor", 0}});
    const MemorySettings white = designerValues({{"Scale", 1.0}, {"WorkspaceColor", 0xFFFFFF}});
    const KeyStoreSource broken(folder);
    const MemorySettings defaults = defaultLayout();
    const Case cases[] = {
        {"no Scale", &empty, true},    {"Scale", &withScale, false},
        {"colour 0", &black, true},    {"colour white", &white, false},
        {"unreadable", &broken, true}, {"the defaults themselves", &defaults, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(usesDefaultLayout(*c.source), c.usesDefaults) << c.what;

    // What the designer reads from the default layout.
    const DesignerSettings d = DesignerSettings::read(defaults);
    EXPECT_TRUE(d.editAfterInsert);
    EXPECT_EQ(d.scale, 1.0);
    EXPECT_EQ(d.workspaceColor, TpgxDesigner::kWindowColor);
}

TEST(DesignerSettings, TheDefaultLayoutHoldsExactlyItsEntries)
{
    const QString left2
        = DockSiteState::encodeWindows({layout::kReportTree, layout::kObjectInspector});
    const QString right = DockSiteState::encodeWindows({layout::kDataTree});
    const QStringList expected = {
        "Form4.TpgxObjectInspector Width 159",
        "Form4.TpgxObjectInspector SplitPos 75",
        "Form4.TpgxObjectInspector Split1Pos 65",
        "Form4.TpgxObjectInspector Dock4 LeftDockSite2",
        "Form4.TpgxDesignerForm EditAfterInsert 1",
        "Form4.TpgxDesignerForm Maximized 1",
        "Form4.TpgxDataTreeForm Width 143",
        "Form4.TpgxDataTreeForm Dock4 RightDockSite",
        "Form4.TpgxReportTreeForm Width 159",
        "Form4.TpgxReportTreeForm Dock4 LeftDockSite2",
        "Form4.TpgxWatchForm Height 100",
        "Form4.TpgxWatchForm Dock4 CodeDockSite",
        "ToolBar4.StandardTB Float 0",
        "ToolBar4.StandardTB Visible 1",
        "ToolBar4.StandardTB Dock4 DockTop",
        "ToolBar4.StandardTB Left 0",
        "ToolBar4.StandardTB Top 0",
        "ToolBar4.StandardTB Width 576",
        "ToolBar4.StandardTB Height 27",
        "ToolBar4.TextTB Float 0",
        "ToolBar4.TextTB Visible 1",
        "ToolBar4.TextTB Dock4 DockTop",
        "ToolBar4.TextTB Left 0",
        "ToolBar4.TextTB Top 27",
        "ToolBar4.TextTB Width 651",
        "ToolBar4.TextTB Height 27",
        "ToolBar4.FrameTB Float 0",
        "ToolBar4.FrameTB Visible 1",
        "ToolBar4.FrameTB Dock4 DockTop",
        "ToolBar4.FrameTB Left 651",
        "ToolBar4.FrameTB Top 27",
        "ToolBar4.FrameTB Width 305",
        "ToolBar4.FrameTB Height 27",
        "ToolBar4.AlignTB Visible 0",
        "ToolBar4.ExtraToolsTB Visible 0",
        "Dock4.LeftDockSite2 Data2005 " + left2,
        "Dock4.LeftDockSite2 Width 160",
        "Dock4.RightDockSite Data2005 " + right,
        "Dock4.RightDockSite Width 160",
    };
    const MemorySettings defaults = defaultLayout();
    QStringList got;
    for (const MemorySettings::Entry &e : defaults.entries())
        got << e.section + QLatin1Char(' ') + e.name + QLatin1Char(' ') + e.value.toString();
    EXPECT_EQ(got, expected);

    const DockSiteState site = DockSiteState::read(defaults, layout::kLeftSite2, {});
    EXPECT_EQ(site.windows, QStringList({layout::kReportTree, layout::kObjectInspector}));
    EXPECT_EQ(site.size, 100);
    const ToolBarState align = ToolBarState::read(defaults, layout::kAlignBar,
                                                  {false, true, 1, 2, 3, 4, layout::kDockTop});
    EXPECT_EQ(align, (ToolBarState{false, false, 1, 2, 3, 4, layout::kDockTop}));
}

TEST(DesignerSettings, WindowStatesKeepTheCurrentValuesWhereNothingIsStored)
{
    const WindowState current{10, 20, 300, 400, false, false, QStringLiteral("RightDockSite")};
    const MemorySettings defaults = defaultLayout();
    // Tool windows are visible unless stored otherwise; the designer keeps
    // its own visibility.
    const WindowState tree = WindowState::read(defaults, layout::kDataTree, current);
    EXPECT_EQ(tree, (WindowState{10, 20, 143, 400, false, true, QStringLiteral("RightDockSite")}));
    const WindowState form = WindowState::read(defaults, layout::kDesignerForm, current);
    EXPECT_EQ(form, (WindowState{10, 20, 300, 400, true, false, QStringLiteral("RightDockSite")}));
}

TEST(DesignerSettings, DockSiteLayoutsThatCannotBeReadKeepTheSite)
{
    const DockSiteState current{{layout::kDataTree}, 50, 60, 100, false};
    struct Case
    {
        QString data;
        QStringList windows;
        bool keeps;
    };
    const Case cases[] = {
        {QString(), {layout::kDataTree}, true},
        {QStringLiteral("ABC"), {layout::kDataTree}, true},    // odd length
        {QStringLiteral("ZZZZ"), {layout::kDataTree}, true},   // not hexadecimal
        {DockSiteState::encodeWindows({layout::kWatchList, layout::kWatchList}),
         {layout::kWatchList},
         false},
        {QStringLiteral("0A"), {}, false},   // a layout without windows empties the site
    };
    for (const Case &c : cases) {
        MemorySettings settings;
        settings.setValue(QStringLiteral("Dock4.RightDockSite"), QStringLiteral("Data2005"),
                          c.data);
        const DockSiteState site = DockSiteState::read(settings, layout::kRightSite, current);
        EXPECT_EQ(site.windows, c.windows) << c.data.toStdString();
        EXPECT_EQ(site.keepsWindows, c.keeps) << c.data.toStdString();
        EXPECT_EQ(site.width, 50);
    }
}

TEST(DesignerSettings, InspectorSplitters)
{
    struct Case
    {
        QVariant splitPos;   // invalid: not stored
        QVariant split1Pos;
        int width;
        InspectorSplit expected;
    };
    const Case cases[] = {
        {{}, {}, 160, {80, 65}},   // half the width; 65
        {75, 65, 159, {75, 65}},
        {300, 9, 159, {149, 65}},   // at most the width less 10; raised below 10
        {-5, 10, 159, {0, 10}},
        {50, 200, 20, {10, 200}},
    };
    for (const Case &c : cases) {
        MemorySettings settings;
        const QString s = formSection(layout::kObjectInspector);
        if (c.splitPos.isValid())
            settings.setValue(s, QStringLiteral("SplitPos"), c.splitPos);
        if (c.split1Pos.isValid())
            settings.setValue(s, QStringLiteral("Split1Pos"), c.split1Pos);
        EXPECT_EQ(InspectorSplit::read(settings, c.width), c.expected)
            << c.splitPos.toInt() << " " << c.split1Pos.toInt() << " " << c.width;
    }
}

}   // namespace
}   // namespace pgx::designer
