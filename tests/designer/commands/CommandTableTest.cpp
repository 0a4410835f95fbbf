#include "designer/DesignerTestSupport.h"

#include "designer/commands/DesignerCommands.h"
#include "designer/commands/ObjectPalette.h"
#include "designer/form/TpgxDesigner.h"
#include "objects/ReportRuntime.h"
#include "report/resources/TpgxResources.h"

namespace pgx::designer {
namespace {

TEST(CommandTable, CaptionsKeysAndRestrictionsAsTheMenusShowThem)
{
    registerCommandTexts();
    using C = DesignerCommand;
    using D = TpgxDesigner;
    const struct
    {
        C command;
        const char *caption;
        QList<QKeySequence> keys;
        int restriction;
    } rows[] = {
        {C::NewItem, "New...", {}, D::drDontCreateReport},
        {C::Open, "Open...", {QKeySequence(QStringLiteral("Ctrl+O"))}, D::drDontLoadReport},
        {C::Save, "Save", {QKeySequence(QStringLiteral("Ctrl+S"))}, D::drDontSaveReport},
        {C::Preview, "Preview", {QKeySequence(QStringLiteral("Ctrl+P"))}, D::drDontPreviewReport},
        {C::Exit,
         "Exit",
         {QKeySequence(QStringLiteral("Alt+X")), QKeySequence(QStringLiteral("Ctrl+Q"))},
         0},
        // The clipboard keys of old work beside the usual ones.
        {C::Copy,
         "Copy",
         {QKeySequence(QStringLiteral("Ctrl+C")), QKeySequence(QStringLiteral("Ctrl+Ins"))},
         0},
        {C::Paste,
         "Paste",
         {QKeySequence(QStringLiteral("Ctrl+V")), QKeySequence(QStringLiteral("Shift+Ins"))},
         0},
        {C::Cut,
         "Cut",
         {QKeySequence(QStringLiteral("Ctrl+X")), QKeySequence(QStringLiteral("Shift+Del"))},
         0},
        {C::Replace, "Replace...", {QKeySequence(QStringLiteral("Ctrl+R"))}, 0},
        {C::FindNext, "Find Next", {QKeySequence(QStringLiteral("F3"))}, 0},
        {C::HelpContents, "Help Contents...", {QKeySequence(QStringLiteral("F1"))}, 0},
        {C::CodePage, "Code", {QKeySequence(QStringLiteral("Ctrl+E"))}, 0},
        {C::TraceInto,
         "Trace Into",
         {QKeySequence(QStringLiteral("F7")), QKeySequence(QStringLiteral("F8"))},
         0},
        {C::TerminateScript, "Terminate Script", {QKeySequence(QStringLiteral("Ctrl+F2"))}, 0},
        {C::Variables, "Variables...", {}, D::drDontEditVariables},
        {C::ReportOptions, "Options...", {}, D::drDontChangeReportOptions},
        {C::ReportData, "Data...", {}, D::drDontEditReportData},
        {C::AddChildBand, "Add child band", {}, D::drDontInsertObject},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(commandCaption(row.command), QString::fromLatin1(row.caption)) << row.caption;
        EXPECT_EQ(commandShortcuts(row.command), row.keys) << row.caption;
        EXPECT_EQ(restrictionOf(row.command), row.restriction) << row.caption;
    }
    // A hint of its own, else the caption; a pending command says what it
    // waits for.
    EXPECT_EQ(commandHint(C::NewPage), "New Report Page");
    EXPECT_EQ(commandHint(C::SelectAll), "Select All");
    EXPECT_EQ(commandHint(C::Variables), "Edit Variables: comes with the data tree");

    // A language file's wording wins over the built-in one.
    pgxResources().add(QStringLiteral("2414"), QStringLiteral("Alles markieren"));
    registerCommandTexts();
    EXPECT_EQ(commandCaption(C::SelectAll), "Alles markieren");
    pgxResources().add(QStringLiteral("2414"), QStringLiteral("Select All"));
}

TEST(CommandTable, KeysGoToTheWorkspaceOnDataAndDialogPagesOnly)
{
    const struct
    {
        bool dataOrDialog, editBox, workspace, forwarded;
        const char *why;
    } rows[] = {
        {true, false, false, true, "the tab bar has the focus on the data page"},
        {true, true, false, false, "typing into the inspector's edit box"},
        {true, false, true, false, "the workspace has it already"},
        {false, false, false, false, "a report page keeps its keys"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(forwardsKeyToWorkspace({row.dataOrDialog, row.editBox, row.workspace}),
                  row.forwarded)
            << row.why;
}

TEST(CommandTable, HelpTopicFollowsWhatIsShown)
{
    EXPECT_EQ(helpClassFor(true, true, true), "TpgxSyntaxMemo") << "the code page first";
    EXPECT_EQ(helpClassFor(false, true, true), "TpgxDialogComponent");
    EXPECT_EQ(helpClassFor(false, false, true), "TpgxDialogPage");
    EXPECT_EQ(helpClassFor(false, false, false), "TpgxDesignerForm");
}

using Item = TpgxObjectCollection::Item;
constexpr int kData = TpgxObjectCollection::DataPage;
constexpr int kReport = TpgxObjectCollection::ReportPage;
constexpr int kDialog = TpgxObjectCollection::DialogPage;
constexpr int kDot = TpgxObjectCollection::DotMatrixPage;

TEST(ObjectPalette, OneButtonPerObjectWithoutCategoryAndOnePerCategory)
{
    // As the registry holds them: a category registered after its first
    // object, an object naming a category nobody registered.
    const QList<Item> items{
        {QStringLiteral("TpgxMemoView"), 2, {}, {}, 0, kData | kReport},
        {QStringLiteral("TpgxLineView"), 5, {}, QStringLiteral("Draw"), 0, kData | kReport},
        {{}, 6, QStringLiteral("obCatDraw"), QStringLiteral("Draw"), 0, kReport},
        {QStringLiteral("TpgxShapeView"), 8, {}, QStringLiteral("Draw"), 0, kReport},
        {QStringLiteral("TpgxShapeView"), 10, {}, QStringLiteral("Draw"), 2, kReport},
        {QStringLiteral("TpgxBarCodeView"), 23, {}, QStringLiteral("Nowhere"), 0, kReport},
        {{}, 66, {}, QStringLiteral("Empty"), 0, kReport},
    };
    const QList<PaletteButton> buttons = paletteButtons(items);
    QStringList names;
    for (const PaletteButton &b : buttons)
        names << paletteName(b.item) + QLatin1Char('/') + QString::number(b.objects.size());
    EXPECT_EQ(
        names,
        (QStringList{"TpgxMemoView/0", "DrawCategory/3", "TpgxBarCodeView/0", "EmptyCategory/0"}));
    EXPECT_EQ(paletteName(buttons[1].objects[2]), "TpgxShapeView.2") << "a variant by its flags";
    EXPECT_EQ(buttons[1].pageKinds(), kData | kReport) << "a category shows as its first object";
    EXPECT_EQ(buttons[3].pageKinds(), 0) << "a category without objects never shows";
}

TEST(ObjectPalette, WhatEachPageShows)
{
    const QList<Item> items{
        {QStringLiteral("TpgxMemoView"), 2, {}, {}, 0, kData | kReport},
        {QStringLiteral("TpgxSubreport"), 4, {}, {}, 0, kReport | kDot},
        {QStringLiteral("TpgxPictureView"), 3, {}, {}, 0, kReport},
        {QStringLiteral("TpgxSQLConnection"), 40, {}, {}, 0, kData},
        {QStringLiteral("TpgxDialogComponent"), 41, {}, {}, 0, kDialog},
    };
    const QList<PaletteButton> buttons = paletteButtons(items);
    const auto shown = [&buttons](PalettePage page) {
        QStringList names;
        for (const PaletteButton &b : buttons)
            if (isButtonShown(b, page))
                names << b.item.className;
        return names;
    };
    const struct
    {
        PalettePage page;
        QStringList objects;
        bool tools;
    } rows[] = {
        {PalettePage::Report, {"TpgxMemoView", "TpgxSubreport", "TpgxPictureView"}, true},
        {PalettePage::DotMatrix, {"TpgxSubreport"}, true},
        {PalettePage::Data, {"TpgxMemoView", "TpgxSQLConnection"}, false},
        {PalettePage::Dialog, {"TpgxDialogComponent"}, false},
        {PalettePage::Code, {}, false},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(shown(row.page), row.objects) << int(row.page);
        EXPECT_EQ(areToolsShown(row.page), row.tools) << int(row.page);
    }
}

TEST(ObjectPalette, ADotMatrixReportsCategoryMenuListsOnlyCrossTabsAndDialogComponents)
{
    setUpReportRuntime();   // the classes known
    PaletteButton other{{{}, 66, {}, QStringLiteral("Other"), 0, kReport}, {}};
    other.objects
        = {{QStringLiteral("TpgxMemoView"), 2, {}, QStringLiteral("Other"), 0, kReport},
           {QStringLiteral("TpgxSQLConnection"), 40, {}, QStringLiteral("Other"), 0, kData}};
    EXPECT_EQ(categoryMenu(other, false).size(), 2);
    const QList<Item> dotMatrix = categoryMenu(other, true);
    ASSERT_EQ(dotMatrix.size(), 1);
    EXPECT_EQ(dotMatrix.first().className, "TpgxSQLConnection") << "a dialog component";
}

TEST(ObjectPalette, LineVariantsAreToldApart)
{
    const auto line = [](int flags) {
        return paletteText(
            {QStringLiteral("TpgxLineView"), 5, QStringLiteral("obDiagLine"), {}, flags, kReport});
    };
    EXPECT_FALSE(line(1).contains(QChar(0x2192)));
    EXPECT_TRUE(line(2).endsWith(QChar(0x2192))) << "an arrow at the end";
    EXPECT_TRUE(line(3).endsWith(QChar(0x2190))) << "at the start";
    EXPECT_TRUE(line(4).endsWith(QChar(0x2194))) << "at both";
}

}   // namespace
}   // namespace pgx::designer
