// The rules behind the editors' dialogs, by table: frames, display formats,
// group conditions, data-band sources, system texts and page settings.

#include "designer/DesignerTestSupport.h"

#include "designer/dialogs/BandEditing.h"
#include "designer/dialogs/FormatEditing.h"
#include "designer/dialogs/FrameEditing.h"
#include "designer/dialogs/PageOptionsEditing.h"
#include "designer/dialogs/SystemTextEditing.h"
#include "designer/inspector/InspectorRegistries.h"
#include "platform/printing/CustomPrinter.h"

#include <functional>

namespace pgx::test {
namespace {

using namespace pgx::designer;
using Lines = FrameEditing::Lines;

// --- frames ---------------------------------------------------------------------------------

TEST(FrameEditing, ChangesTheCopyLineByLine)
{
    struct Row
    {
        const char *what;
        std::function<bool(FrameEditing &)> change;   // its answer
        bool answer;
        int typ;
        // left, top, right, bottom: style, colour, width
        std::array<TpgxFrameLine::TpgxFrameStyle, 4> styles;
        std::array<TColor, 4> colors;
        std::array<double, 4> widths;
    };
    using S = TpgxFrameLine;
    const auto solid = std::array{S::fsSolid, S::fsSolid, S::fsSolid, S::fsSolid};
    const auto black = std::array<TColor, 4>{0, 0, 0, 0};
    const auto ones = std::array{1.0, 1.0, 1.0, 1.0};
    const Row rows[] = {
        {"all sides",
         [](FrameEditing &e) {
             e.setAllSides(true);
             return true;
         },
         true, 15, solid, black, ones},
        {"all, then no top",
         [](FrameEditing &e) {
             e.setAllSides(true);
             e.setSide(TpgxFrame::ftTop, false);
             return true;
         },
         true, 1 | 2 | 8, solid, black, ones},
        // The frame's own style is every line's.
        {"dashed, all lines",
         [](FrameEditing &e) {
             e.setStyle(Lines::All, S::fsDash);
             return true;
         },
         true,
         0,
         {S::fsDash, S::fsDash, S::fsDash, S::fsDash},
         black,
         ones},
        {"dotted left only",
         [](FrameEditing &e) {
             e.setStyle(Lines::Left, S::fsDot);
             return true;
         },
         true,
         0,
         {S::fsDot, S::fsSolid, S::fsSolid, S::fsSolid},
         black,
         ones},
        {"red bottom",
         [](FrameEditing &e) {
             e.setColor(Lines::Bottom, 255);
             return true;
         },
         true,
         0,
         solid,
         {0, 0, 0, 255},
         ones},
        {"half width, comma",
         [](FrameEditing &e) { return e.setWidthText(Lines::All, "0,5"); },
         true,
         0,
         solid,
         black,
         {0.5, 0.5, 0.5, 0.5}},
        {"right 2.5",
         [](FrameEditing &e) { return e.setWidthText(Lines::Right, " 2.5 "); },
         true,
         0,
         solid,
         black,
         {1, 1, 2.5, 1}},
        // As the Frame toolbar's box: nothing below 0.1, text that is no number refused.
        {"zero width",
         [](FrameEditing &e) { return e.setWidthText(Lines::Top, "0"); },
         true,
         0,
         solid,
         black,
         {1, 0.1, 1, 1}},
        {"no number", [](FrameEditing &e) { return e.setWidthText(Lines::All, "thick"); }, false, 0,
         solid, black, ones},
    };
    for (const Row &row : rows) {
        TpgxFrame original;
        FrameEditing editing(original);
        EXPECT_EQ(row.change(editing), row.answer) << row.what;
        const TpgxFrame &f = editing.frame();
        EXPECT_EQ(int(f.typ()), row.typ) << row.what;
        const TpgxFrameLine *lines[] = {f.leftLine(), f.topLine(), f.rightLine(), f.bottomLine()};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(lines[i]->style(), row.styles[i]) << row.what << " line " << i;
            EXPECT_EQ(lines[i]->color(), row.colors[i]) << row.what << " line " << i;
            EXPECT_DOUBLE_EQ(lines[i]->width(), row.widths[i]) << row.what << " line " << i;
        }
        // A working copy: the frame edited stays as it was until OK.
        EXPECT_TRUE(original == TpgxFrame()) << row.what;
    }
}

TEST(FrameEditing, ShadowWidthIsANumberOfPixels)
{
    TpgxFrame frame;
    FrameEditing editing(frame);
    EXPECT_EQ(editing.shadowWidthText(), QStringLiteral("4"));
    EXPECT_FALSE(editing.setShadowWidthText(QStringLiteral("-1")));
    EXPECT_FALSE(editing.setShadowWidthText(QStringLiteral("wide")));
    EXPECT_EQ(editing.shadowWidthText(), QStringLiteral("4"));
    EXPECT_TRUE(editing.setShadowWidthText(QStringLiteral("2,5")));
    EXPECT_DOUBLE_EQ(editing.frame().shadowWidth(), 2.5);
}

// --- display formats ------------------------------------------------------------------------

TEST(FormatEditing, CategoriesPresetsAndSamples)
{
    using K = FormatEditing::Kind;
    struct Row
    {
        const char *what;
        views::DisplayFormat start;
        std::function<void(FormatEditing &)> change;
        K kind;
        const char *formatStr;
        const char *separator;
        const char *sample;
        int presetIndex;
    };
    const views::DisplayFormat number{K::Numeric, "%2.2f", ","};
    const Row rows[] = {
        {"numbers with a comma", number, [](FormatEditing &) {}, K::Numeric, "%2.2f", ",",
         "1234,56", 0},
        {"whole numbers", number, [](FormatEditing &e) { e.choosePreset(3); }, K::Numeric, "%d",
         ",", "1235", 3},
        {"a format of one's own", number,
         [](FormatEditing &e) { e.setFormatStr(QStringLiteral("%3.1f")); }, K::Numeric, "%3.1f",
         ",", "1234,6", -1},
        // Another category starts from its first format; the separator is
        // for numbers only.
        {"dates", number, [](FormatEditing &e) { e.setKind(K::DateTime); }, K::DateTime,
         "dd.mm.yyyy", "", "05.03.2024", 0},
        {"times", number,
         [](FormatEditing &e) {
             e.setKind(K::DateTime);
             e.choosePreset(5);
         },
         K::DateTime, "hh:nn:ss", "", "14:07:09", 5},
        {"Booleans", number,
         [](FormatEditing &e) {
             e.setKind(K::Boolean);
             e.choosePreset(1);
         },
         K::Boolean, "No,Yes", "", "Yes", 1},
        {"text", number, [](FormatEditing &e) { e.setKind(K::Text); }, K::Text, "", "", "Text", -1},
        // The same category keeps one's own format.
        {"same category",
         {K::Numeric, "%5.3f", ""},
         [](FormatEditing &e) { e.setKind(K::Numeric); },
         K::Numeric,
         "%5.3f",
         "",
         "1234.560",
         -1},
        {"a long separator is refused", number,
         [](FormatEditing &e) { EXPECT_FALSE(e.setDecimalSeparator(QStringLiteral("ab"))); },
         K::Numeric, "%2.2f", ",", "1234,56", 0},
    };
    for (const Row &row : rows) {
        FormatEditing editing(row.start);
        row.change(editing);
        EXPECT_EQ(editing.format().kind, row.kind) << row.what;
        EXPECT_EQ(editing.format().formatStr, QLatin1String(row.formatStr)) << row.what;
        EXPECT_EQ(editing.format().decimalSeparator, QLatin1String(row.separator)) << row.what;
        EXPECT_EQ(editing.sample(), QLatin1String(row.sample)) << row.what;
        EXPECT_EQ(editing.presetIndex(), row.presetIndex) << row.what;
    }
}

TEST(FormatEditing, PresetsShowTheirSampleAndAssignTellsAChange)
{
    registerDesignerEditors();
    FormatEditing editing({FormatEditing::Kind::Numeric, "%2.2f", ""});
    EXPECT_EQ(editing.presetTexts().first(), QStringLiteral("1234.56  (%2.2f)"));
    EXPECT_EQ(FormatEditing::categories().size(), 4);
    TpgxFormat target;
    EXPECT_TRUE(FormatEditing::assign(editing.format(), target));
    EXPECT_EQ(target.kind(), TpgxFormat::fkNumeric);
    EXPECT_EQ(target.formatStr(), QStringLiteral("%2.2f"));
    EXPECT_FALSE(FormatEditing::assign(editing.format(), target));
}

// --- groups and data bands ------------------------------------------------------------------

const QList<DataSourceChoice> kSources{
    {"Customers", {"Name", "City", "Company Name"}},
    {"Orders", {"Number", "Total"}},
};

TEST(GroupEditing, AConditionOpensAsWhatItIs)
{
    using M = GroupEditing::Mode;
    struct Row
    {
        const char *condition;
        M mode;
        int source;
        int field;
        const char *result;   // condition() before any change
    };
    const Row rows[] = {
        {R"(Customers."City")", M::DataField, 0, 1, R"(Customers."City")"},
        {R"(orders."Total")", M::DataField, 1, 1, R"(Orders."Total")"},
        // A field the source lacks, or anything else: an expression.
        {R"(Customers."Street")", M::Expression, 0, 0, R"(Customers."Street")"},
        // The source's name in any case, the field's in its own.
        {R"(Customers."city")", M::Expression, 0, 0, R"(Customers."city")"},
        {R"(Copy(<Customers."Name">, 1, 1))", M::Expression, 0, 0,
         R"(Copy(<Customers."Name">, 1, 1))"},
        {"  Year(<Date>)  ", M::Expression, 0, 0, "Year(<Date>)"},
        {"", M::Expression, 0, 0, ""},
    };
    for (const Row &row : rows) {
        GroupEditing editing(kSources, QString::fromUtf8(row.condition));
        EXPECT_EQ(editing.mode(), row.mode) << row.condition;
        EXPECT_EQ(editing.choice().sourceIndex(), row.source) << row.condition;
        EXPECT_EQ(editing.choice().fieldIndex(), row.field) << row.condition;
        EXPECT_EQ(editing.condition(), QString::fromUtf8(row.result)) << row.condition;
        EXPECT_EQ(editing.isValid(), *row.result != 0) << row.condition;
    }
}

TEST(GroupEditing, ChoosingAFieldWritesItsReference)
{
    GroupEditing editing(kSources, QString());
    editing.setMode(GroupEditing::Mode::DataField);
    EXPECT_EQ(editing.condition(), QStringLiteral(R"(Customers."Name")"));
    editing.choice().chooseField(2);
    EXPECT_EQ(editing.condition(), QStringLiteral(R"(Customers."Company Name")"));
    // Another source starts at its first field.
    editing.choice().chooseSource(1);
    EXPECT_EQ(editing.condition(), QStringLiteral(R"(Orders."Number")"));
    editing.choice().chooseField(7);   // no such field: stays
    EXPECT_EQ(editing.choice().fieldIndex(), 0);
    editing.setMode(GroupEditing::Mode::Expression);
    editing.choice().setExpression(QStringLiteral(" <Orders.\"Total\"> > 100 "));
    EXPECT_EQ(editing.condition(), QStringLiteral("<Orders.\"Total\"> > 100"));
    // Without sources there is no field to choose.
    GroupEditing none({}, QString());
    none.setMode(GroupEditing::Mode::DataField);
    EXPECT_FALSE(none.isValid());
}

TEST(DataBandEditing, SourcesSortedAfterNoneAndTheRowCount)
{
    registerDesignerEditors();
    DataBandEditing editing({"Orders", "customers", "Items"}, QStringLiteral("Customers"), 3);
    EXPECT_EQ(editing.entries(), (QStringList{"(Not assigned)", "customers", "Items", "Orders"}));
    EXPECT_EQ(editing.index(), 1);
    EXPECT_EQ(editing.source(), QStringLiteral("customers"));
    EXPECT_FALSE(editing.hasRowCount());
    editing.choose(0);
    EXPECT_TRUE(editing.source().isEmpty());
    EXPECT_TRUE(editing.hasRowCount());
    EXPECT_EQ(editing.rowCountText(), QStringLiteral("3"));
    const std::pair<const char *, bool> texts[]
        = {{" 7 ", true}, {"-1", false}, {"seven", false}, {"", false}, {"0", true}};
    int expected = 3;
    for (const auto &[text, ok] : texts) {
        EXPECT_EQ(editing.setRowCountText(QLatin1String(text)), ok) << text;
        if (ok)
            expected = QString::fromLatin1(text).trimmed().toInt();
        EXPECT_EQ(editing.rowCount(), expected) << text;
    }
    // A name the list lacks opens on none.
    EXPECT_EQ(DataBandEditing({"Orders"}, QStringLiteral("Gone"), 0).index(), 0);
}

// --- system texts ---------------------------------------------------------------------------

const QStringList kVariables{"Date",        "Time", "Page",  "Page#",    "TotalPages",
                             "TotalPages#", "Line", "Line#", "CopyName#"};

TEST(SystemTextEditing, ATextOpensAsWhatItIs)
{
    using M = SystemTextEditing::Mode;
    struct Row
    {
        const char *text;
        QStringList bands;
        M mode;
        const char *result;   // text() before any change
    };
    const QStringList band1{"MasterData1"};
    const Row rows[] = {
        {"[Page#]", band1, M::Variable, "[Page#]"},
        {" [totalpages#] ", band1, M::Variable, "[TotalPages#]"},
        {R"([SUM(<Customers."Name">,MasterData1)])", band1, M::Aggregate,
         R"([SUM(<Customers."Name">,MasterData1)])"},
        {"[COUNT(MasterData1,1)]", band1, M::Aggregate, "[COUNT(MasterData1,1)]"},
        {"[ max( <Price> * 2 , masterdata1 , 3 ) ]", band1, M::Aggregate,
         "[MAX(<Price> * 2,MasterData1,3)]"},
        // Without a band the call's default band becomes the first one.
        {"[AVG(<Price>)]", {"Detail", "Master"}, M::Aggregate, "[AVG(<Price>,Detail)]"},
        // Flags beyond the two known ones are dropped.
        {"[MIN(<Price>,MasterData1,7)]", band1, M::Aggregate, "[MIN(<Price>,MasterData1,3)]"},
        // Anything else opens on the first variable.
        {"", band1, M::Variable, "[Date]"},
        {"Total: [SUM(<Price>,MasterData1)]", band1, M::Variable, "[Date]"},
        {"[SUM(<Price>,MasterData1)]", {}, M::Variable, "[Date]"},
        {"[Unknown]", band1, M::Variable, "[Date]"},
    };
    for (const Row &row : rows) {
        SystemTextEditing editing(kVariables, row.bands, kSources, QString::fromUtf8(row.text));
        EXPECT_EQ(editing.mode(), row.mode) << row.text;
        EXPECT_EQ(editing.text(), QString::fromUtf8(row.result)) << row.text;
    }
}

TEST(SystemTextEditing, BuildingAnAggregate)
{
    SystemTextEditing editing(kVariables, {"MasterData1", "DetailData1"}, kSources, QString());
    editing.chooseVariable(3);
    EXPECT_EQ(editing.text(), QStringLiteral("[Page#]"));
    editing.setMode(SystemTextEditing::Mode::Aggregate);
    EXPECT_EQ(editing.text(), QStringLiteral(R"([SUM(<Customers."Name">,MasterData1)])"));
    editing.choice().chooseSource(1);
    editing.choice().chooseField(1);
    editing.chooseBand(1);
    editing.setFunction(SystemTextEditing::Avg);
    editing.setFlag(SystemTextEditing::Running, true);
    EXPECT_EQ(editing.text(), QStringLiteral(R"([AVG(<Orders."Total">,DetailData1,2)])"));
    editing.setFlag(SystemTextEditing::CountInvisible, true);
    editing.setFlag(SystemTextEditing::Running, false);
    editing.setFunction(SystemTextEditing::Count);
    EXPECT_EQ(editing.text(), QStringLiteral("[COUNT(DetailData1,1)]"));
    // An expression of one's own; an empty one is no aggregate.
    editing.setFunction(SystemTextEditing::Max);
    editing.setValue(SystemTextEditing::Value::Expression);
    EXPECT_FALSE(editing.isValid());
    editing.choice().setExpression(QStringLiteral(" <Price> * <Qty> "));
    EXPECT_EQ(editing.text(), QStringLiteral("[MAX(<Price> * <Qty>,DetailData1,1)]"));
    // No data band on the page: no aggregate.
    SystemTextEditing noBands(kVariables, {}, kSources, QString());
    noBands.setMode(SystemTextEditing::Mode::Aggregate);
    EXPECT_EQ(noBands.mode(), SystemTextEditing::Mode::Variable);
}

// --- page settings --------------------------------------------------------------------------

// A printer with A4, Letter and the custom paper, and two trays besides the
// automatic source.
class TrayPrinter final : public TpgxCustomPrinter
{
public:
    TrayPrinter() : TpgxCustomPrinter(QStringLiteral("Trays"), QString())
    {
        m_papers = {{"Custom", 256}, {"A4", 9}, {"Letter", 1}};
        m_bins = {{"Default", 7}, {"Upper tray", 1}, {"Lower tray", 2}};
    }
    void initDevice() override { }
    void selectSheet(int, double, double, TPrinterOrientation) override { }
    void configureJob(int, double, double, TPrinterOrientation, int, int, int) override { }
};

PageOptions a4WithMargins()
{
    PageOptions options;
    options.paper.paperSize = 9;
    options.paper.paperWidth = 210;
    options.paper.paperHeight = 297;
    options.paper.leftMargin = options.paper.rightMargin = 10;
    options.paper.topMargin = options.paper.bottomMargin = 10;
    return options;
}

TEST(PageOptionsEditing, LengthsInEveryUnit)
{
    registerDesignerEditors();
    using L = PageOptionsEditing::Length;
    struct Row
    {
        DesignUnits units;
        const char *unit;
        const char *width;    // 210 mm
        const char *height;   // 297 mm
        const char *margin;   // 10 mm
    };
    const Row rows[] = {
        {DesignUnits::Centimetres, "cm", "21", "29.7", "1"},
        {DesignUnits::Inches, "in", "8.26772", "11.69291", "0.3937"},
        {DesignUnits::Pixels, "px", "793.70079", "1122.51969", "37.79528"},
        // Whole character cells: 210 mm = 82.68 cells of 9.6 px, 297 mm =
        // 66.03 lines of 17 px, 10 mm = 3.94 and 2.22.
        {DesignUnits::Characters, "chr", "83", "66", "4"},
    };
    TrayPrinter printer;
    for (const Row &row : rows) {
        PageOptionsEditing editing(printer, row.units, a4WithMargins());
        EXPECT_EQ(editing.unitName(), QLatin1String(row.unit));
        EXPECT_EQ(editing.lengthText(L::Width), QLatin1String(row.width)) << row.unit;
        EXPECT_EQ(editing.lengthText(L::Height), QLatin1String(row.height)) << row.unit;
        EXPECT_EQ(editing.lengthText(L::LeftMargin), QLatin1String(row.margin)) << row.unit;
        // Untouched, or the shown text typed back: the exact millimetres stay.
        EXPECT_TRUE(editing.setLengthText(L::Width, QLatin1String(row.width)));
        EXPECT_EQ(editing.options(), a4WithMargins()) << row.unit;
    }
    PageOptionsEditing chars(printer, DesignUnits::Characters, a4WithMargins());
    EXPECT_EQ(chars.lengthText(L::TopMargin), QStringLiteral("2"));
    // 80 cells typed: 80 x 9.6 px = 203.2 mm.
    ASSERT_TRUE(chars.setLengthText(L::Width, QStringLiteral("80")));
    EXPECT_NEAR(chars.options().paper.paperWidth, 203.2, 1e-9);
}

TEST(PageOptionsEditing, ThreeColumnsOnA4)
{
    using L = PageOptionsEditing::Length;
    TrayPrinter printer;
    PageOptionsEditing editing(printer, DesignUnits::Centimetres, a4WithMargins());
    editing.setColumns(3);
    EXPECT_EQ(editing.lengthText(L::ColumnWidth), QStringLiteral("6.33333"));
    EXPECT_EQ(editing.positionsText(), QStringLiteral("0\n6.33333\n12.66667"));
    const PageOptions options = editing.options();
    EXPECT_NEAR(options.columnWidth, 190.0 / 3, 1e-9);
    ASSERT_EQ(options.columnPositions.size(), 3);
    EXPECT_NEAR(options.columnPositions[2], 2 * 190.0 / 3, 1e-9);
    // Positions typed, a blank line ignored; a line that is no number is refused.
    EXPECT_TRUE(editing.setPositionsText(QStringLiteral("0\n\n7,5\n15")));
    EXPECT_EQ(editing.options().columnPositions, (QList<double>{0, 75, 150}));
    EXPECT_FALSE(editing.setPositionsText(QStringLiteral("0\nseven")));
    EXPECT_FALSE(editing.isValid());
    editing.setColumns(0);
    EXPECT_TRUE(editing.isValid());
    EXPECT_TRUE(editing.options().columnPositions.isEmpty());
    EXPECT_EQ(editing.options().columnWidth, 0);
}

TEST(PageOptionsEditing, PaperOrientationAndBins)
{
    using L = PageOptionsEditing::Length;
    TrayPrinter printer;
    PageOptions start = a4WithMargins();
    start.firstBin = 2;
    start.otherBin = 99;   // a tray this printer does not have
    PageOptionsEditing editing(printer, DesignUnits::Centimetres, start);
    EXPECT_EQ(editing.paperNames(), (QStringList{"Custom", "A4", "Letter"}));
    EXPECT_EQ(editing.paperIndex(), 1);
    EXPECT_EQ(editing.binNames(), (QStringList{"Default", "Upper tray", "Lower tray"}));
    EXPECT_EQ(editing.binIndex(start.firstBin), 2);
    // An unknown tray shows as the default one, but stays until one is chosen.
    EXPECT_EQ(editing.binIndex(start.otherBin), 0);
    EXPECT_EQ(editing.options().otherBin, 99);
    editing.chooseOtherBin(1);
    EXPECT_EQ(editing.options().otherBin, 1);

    editing.setOrientation(TpgxReportPage::poLandscape);
    EXPECT_EQ(editing.lengthText(L::Width), QStringLiteral("29.7"));
    editing.choosePaper(2);   // Letter, turned
    EXPECT_EQ(editing.options().paper.paperSize, 1);
    EXPECT_NEAR(editing.options().paper.paperWidth, 279.4, 1e-9);
    // Typing a side chooses the custom paper; text that is no number makes
    // the settings invalid until it reads.
    EXPECT_TRUE(editing.setLengthText(L::Height, QStringLiteral("20")));
    EXPECT_EQ(editing.paperIndex(), 0);
    EXPECT_EQ(editing.options().paper.paperHeight, 200);
    EXPECT_FALSE(editing.setLengthText(L::LeftMargin, QStringLiteral("wide")));
    EXPECT_FALSE(editing.isValid());
    EXPECT_TRUE(editing.setLengthText(L::LeftMargin, QStringLiteral("1,5")));
    EXPECT_TRUE(editing.isValid());
    EXPECT_EQ(editing.options().paper.leftMargin, 15);
    // Margins that leave nothing to print on are refused.
    EXPECT_TRUE(editing.setLengthText(L::RightMargin, QStringLiteral("27")));
    EXPECT_FALSE(editing.isValid());
}

TEST(PageOptionsEditing, ApplyingChangesOnlyWhatDiffers)
{
    ViewReport r;
    r.page->setPaperSize(9);
    r.page->setLeftMargin(10);
    PageOptions options = pageOptionsOf(*r.page);
    EXPECT_FALSE(applyPageOptions(options, *r.page));
    options.columns = 2;
    options.columnWidth = 95;
    options.columnPositions = {0, 100};
    options.firstBin = 1;
    options.duplex = TpgxReportPage::dmHorizontal;
    options.endlessHeight = true;
    options.paper.orientation = TpgxReportPage::poLandscape;
    options.paper.paperWidth = 297;
    options.paper.paperHeight = 210;
    EXPECT_TRUE(applyPageOptions(options, *r.page));
    EXPECT_EQ(r.page->columns(), 2);
    EXPECT_EQ(r.page->columnWidth(), 95);
    EXPECT_EQ(r.page->columnPositions(), (QStringList{"0", "100"}));
    EXPECT_EQ(r.page->bin(), 1);
    EXPECT_EQ(r.page->duplex(), TpgxReportPage::dmHorizontal);
    EXPECT_TRUE(r.page->endlessHeight());
    EXPECT_EQ(r.page->orientation(), TpgxReportPage::poLandscape);
    EXPECT_EQ(r.page->paperWidth(), 297);
    // The margins are the ones given, not turned once more.
    EXPECT_EQ(r.page->leftMargin(), 10);
    EXPECT_EQ(pageOptionsOf(*r.page), options);
}

}   // namespace
}   // namespace pgx::test
