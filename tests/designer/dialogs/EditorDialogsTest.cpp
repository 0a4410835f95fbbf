// The editors' dialogs: each driven through QTest under offscreen Qt, and
// each reached from the inspector's rows and the component editors, with
// the test answering the dialog; every accepted change is one undo step.

#include "designer/DesignerTestSupport.h"
#include "support/ScriptedPrompts.h"

#include "designer/dialogs/BandEditing.h"
#include "designer/dialogs/EditorDialogForms.h"
#include "designer/dialogs/FormatEditing.h"
#include "designer/dialogs/FrameEditing.h"
#include "designer/dialogs/PageOptionsEditing.h"
#include "designer/dialogs/SystemTextEditing.h"
#include "designer/inspector/InspectorRegistries.h"
#include "designer/inspector/PropertyEditors.h"
#include "designer/inspector/TpgxComponentEditor.h"
#include "designer/inspector/TpgxObjectInspector.h"
#include "designer/inspector/TpgxPropertyList.h"
#include "report/bands/Bands.h"
#include "report/views/TpgxSubreport.h"

#include <QtCore/QBuffer>
#include <QtGui/QColor>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

#include <functional>

namespace pgx::test {
namespace {

using namespace pgx::designer;

template<class W>
W *child(QWidget &dialog, const char *name)
{
    W *widget = dialog.findChild<W *>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

bool okEnabled(QWidget &dialog)
{
    return dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled();
}

// A click on the box or circle of a check box or radio button (a wide
// button takes no click at its middle, beyond its text).
void clickBox(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

void retype(QLineEdit *edit, const QString &text)
{
    edit->clear();
    QTest::keyClicks(edit, text);
}

// --- the dialogs, driven --------------------------------------------------------------------

TEST(EditorDialogWidgets, FrameDialog)
{
    designerApplication();
    registerDesignerEditors();
    TpgxFrame frame;
    FrameEditing editing(frame);
    QList<TColor> offered;
    ScriptedPrompts prompts;
    ScopedUserPrompts usePrompts(prompts);
    prompts.onColour = [&offered](QColor &colour) {
        offered << TColor(colour.red() | (colour.green() << 8) | (colour.blue() << 16));
        colour = Qt::red;
        return true;
    };
    FrameEditorDialog dialog(editing);
    dialog.show();
    QTest::mouseClick(child<QPushButton>(dialog, "AllB"), Qt::LeftButton);
    for (const char *side : {"LeftCB", "TopCB", "RightCB", "BottomCB"})
        EXPECT_TRUE(child<QCheckBox>(dialog, side)->isChecked()) << side;
    clickBox(child<QCheckBox>(dialog, "TopCB"));
    EXPECT_FALSE(editing.hasSide(TpgxFrame::ftTop));
    EXPECT_EQ(int(editing.frame().typ()), 1 | 2 | 8);

    // The left line alone: dotted, red, 2 wide.
    child<QComboBox>(dialog, "LinesCB")->setCurrentIndex(1);
    auto *style = child<QComboBox>(dialog, "StyleCB");
    style->setCurrentIndex(2);
    emit style->activated(2);
    QTest::mouseClick(child<QPushButton>(dialog, "ColorB"), Qt::LeftButton);
    auto *width = child<QLineEdit>(dialog, "WidthE");
    retype(width, QStringLiteral("x"));
    EXPECT_FALSE(okEnabled(dialog));
    EXPECT_EQ(width->text(), QStringLiteral("x"));   // what is typed stays
    retype(width, QStringLiteral("2"));
    EXPECT_TRUE(okEnabled(dialog));
    const TpgxFrameLine *left = editing.frame().leftLine();
    EXPECT_EQ(left->style(), TpgxFrameLine::fsDot);
    EXPECT_EQ(left->color(), TColor(0x0000FF));
    EXPECT_EQ(left->width(), 2);
    EXPECT_EQ(offered, (QList<TColor>{0}));
    EXPECT_EQ(editing.frame().rightLine()->width(), 1);
    // Back to all lines: the boxes show the frame's own values.
    child<QComboBox>(dialog, "LinesCB")->setCurrentIndex(0);
    EXPECT_EQ(width->text(), QStringLiteral("1"));
    EXPECT_EQ(style->currentIndex(), 0);

    auto *shadowWidth = child<QLineEdit>(dialog, "ShadowWidthE");
    EXPECT_FALSE(shadowWidth->isEnabled());
    clickBox(child<QCheckBox>(dialog, "ShadowCB"));
    EXPECT_TRUE(editing.dropShadow());
    EXPECT_TRUE(shadowWidth->isEnabled());
}

TEST(EditorDialogWidgets, FormatDialog)
{
    designerApplication();
    registerDesignerEditors();
    FormatEditing editing({});
    FormatEditorDialog dialog(editing);
    dialog.show();
    auto *formats = child<QListWidget>(dialog, "FormatLB");
    auto *formatStr = child<QLineEdit>(dialog, "FormatE");
    auto *separator = child<QLineEdit>(dialog, "SeparatorE");
    EXPECT_EQ(formats->count(), 0);
    EXPECT_FALSE(formatStr->isEnabled());
    EXPECT_FALSE(separator->isEnabled());
    child<QListWidget>(dialog, "CategoryLB")->setCurrentRow(1);
    EXPECT_EQ(formats->count(), 5);
    EXPECT_EQ(formatStr->text(), QStringLiteral("%2.2f"));
    EXPECT_TRUE(separator->isEnabled());
    QTest::keyClicks(separator, QStringLiteral(","));
    EXPECT_EQ(child<QLabel>(dialog, "SampleL")->text(), QStringLiteral("1234,56"));
    formats->setCurrentRow(4);
    EXPECT_EQ(formatStr->text(), QStringLiteral("#,##0.00"));
    retype(formatStr, QStringLiteral("%3.1f"));
    EXPECT_EQ(formats->currentRow(), -1);   // one's own
    EXPECT_EQ(editing.format().formatStr, QStringLiteral("%3.1f"));
    child<QListWidget>(dialog, "CategoryLB")->setCurrentRow(2);
    EXPECT_EQ(child<QLabel>(dialog, "SampleL")->text(), QStringLiteral("05.03.2024"));
    EXPECT_TRUE(separator->text().isEmpty());
}

TEST(EditorDialogWidgets, GroupAndDataBandDialogs)
{
    designerApplication();
    registerDesignerEditors();
    GroupEditing group({{"Customers", {"Name", "City"}}}, QString());
    GroupEditorDialog groupDialog(group);
    groupDialog.show();
    EXPECT_FALSE(okEnabled(groupDialog));   // no condition yet
    clickBox(child<QRadioButton>(groupDialog, "DataFieldRB"));
    EXPECT_TRUE(okEnabled(groupDialog));
    auto *fields = child<QComboBox>(groupDialog, "DataFieldCB");
    fields->setCurrentIndex(1);
    emit fields->activated(1);
    EXPECT_EQ(group.condition(), QStringLiteral(R"(Customers."City")"));
    EXPECT_FALSE(child<QLineEdit>(groupDialog, "ExpressionE")->isEnabled());

    DataBandEditing band({"Customers"}, QStringLiteral("Customers"), 0);
    DataBandEditorDialog bandDialog(band);
    bandDialog.show();
    auto *records = child<QLineEdit>(bandDialog, "RecordsE");
    EXPECT_FALSE(records->isEnabled());
    child<QListWidget>(bandDialog, "DataSetsLB")->setCurrentRow(0);
    EXPECT_TRUE(records->isEnabled());
    retype(records, QStringLiteral("five"));
    EXPECT_FALSE(okEnabled(bandDialog));
    retype(records, QStringLiteral("5"));
    EXPECT_TRUE(okEnabled(bandDialog));
    EXPECT_EQ(band.rowCount(), 5);
    EXPECT_TRUE(band.source().isEmpty());
}

TEST(EditorDialogWidgets, SystemTextDialog)
{
    designerApplication();
    registerDesignerEditors();
    SystemTextEditing editing({"Date", "Page#"}, {"MasterData1"}, {{"Orders", {"Total"}}},
                              QStringLiteral("[Page#]"));
    SystemTextDialog dialog(editing);
    dialog.show();
    auto *text = child<QLineEdit>(dialog, "TextE");
    EXPECT_EQ(child<QListWidget>(dialog, "SysVarLB")->currentRow(), 1);
    EXPECT_FALSE(child<QComboBox>(dialog, "FunctionCB")->isEnabled());
    clickBox(child<QRadioButton>(dialog, "AggregateRB"));
    EXPECT_EQ(text->text(), QStringLiteral(R"([SUM(<Orders."Total">,MasterData1)])"));
    auto *function = child<QComboBox>(dialog, "FunctionCB");
    function->setCurrentIndex(4);
    emit function->activated(4);
    EXPECT_FALSE(child<QComboBox>(dialog, "DataSetCB")->isEnabled());   // COUNT has no value
    clickBox(child<QCheckBox>(dialog, "RunningTotalCB"));
    EXPECT_EQ(text->text(), QStringLiteral("[COUNT(MasterData1,2)]"));
    EXPECT_TRUE(okEnabled(dialog));
}

class TrayPrinter final : public TpgxCustomPrinter
{
public:
    TrayPrinter() : TpgxCustomPrinter(QStringLiteral("Trays"), QString())
    {
        m_papers = {{"Custom", 256}, {"A4", 9}, {"Letter", 1}};
        m_bins = {{"Default", 7}, {"Upper tray", 1}};
    }
    void initDevice() override { }
    void selectSheet(int, double, double, TPrinterOrientation) override { }
    void configureJob(int, double, double, TPrinterOrientation, int, int, int) override { }
};

TEST(EditorDialogWidgets, PageDialog)
{
    designerApplication();
    registerDesignerEditors();
    ViewReport r;
    r.page->setPaperSize(9);
    for (auto set : {&TpgxReportPage::setLeftMargin, &TpgxReportPage::setRightMargin,
                     &TpgxReportPage::setTopMargin, &TpgxReportPage::setBottomMargin})
        (r.page->*set)(10);
    TrayPrinter printer;
    PageOptionsEditing editing(printer, DesignUnits::Centimetres, pageOptionsOf(*r.page));
    PageEditorDialog dialog(editing);
    dialog.show();
    EXPECT_EQ(child<QComboBox>(dialog, "SizeCB")->currentText(), QStringLiteral("A4"));
    EXPECT_EQ(child<QLineEdit>(dialog, "WidthE")->text(), QStringLiteral("21"));
    EXPECT_EQ(child<QComboBox>(dialog, "FirstPageCB")->currentText(), QStringLiteral("Default"));

    child<QSpinBox>(dialog, "ColumnsNumberE")->setValue(3);
    EXPECT_EQ(child<QLineEdit>(dialog, "ColumnWidthE")->text(), QStringLiteral("6.33333"));
    EXPECT_EQ(child<QPlainTextEdit>(dialog, "ColumnPositionsM")->toPlainText(),
              QStringLiteral("0\n6.33333\n12.66667"));

    clickBox(child<QRadioButton>(dialog, "LandscapeRB"));
    EXPECT_EQ(child<QLineEdit>(dialog, "WidthE")->text(), QStringLiteral("29.7"));
    auto *left = child<QLineEdit>(dialog, "LeftE");
    retype(left, QStringLiteral("wide"));
    EXPECT_FALSE(okEnabled(dialog));
    retype(left, QStringLiteral("2,5"));
    EXPECT_TRUE(okEnabled(dialog));
    retype(child<QLineEdit>(dialog, "HeightE"), QStringLiteral("20"));
    EXPECT_EQ(child<QComboBox>(dialog, "SizeCB")->currentText(), QStringLiteral("Custom"));
    clickBox(child<QCheckBox>(dialog, "MirrorMarginsCB"));
    auto *tray = child<QComboBox>(dialog, "OtherPagesCB");
    tray->setCurrentIndex(1);
    emit tray->activated(1);

    const PageOptions options = editing.options();
    EXPECT_EQ(options.paper.orientation, TpgxReportPage::poLandscape);
    EXPECT_EQ(options.paper.leftMargin, 25);
    EXPECT_EQ(options.paper.paperHeight, 200);
    EXPECT_EQ(options.paper.paperSize, 256);
    EXPECT_TRUE(options.mirrorMargins);
    EXPECT_EQ(options.otherBin, 1);
    EXPECT_EQ(options.columns, 3);
}

// --- reached from the inspector and the component editors -----------------------------------

// Answers each editor dialog the prompts run through its rules object, with
// what the test puts in; unset: Cancel. Other windows are cancelled.
class ScriptedDialogs
{
public:
    std::function<bool(FrameEditing &)> frame;
    std::function<bool(FormatEditing &)> format;
    std::function<bool(GroupEditing &)> group;
    std::function<bool(DataBandEditing &)> dataBand;
    std::function<bool(PageOptionsEditing &)> page;
    std::function<bool(SystemTextEditing &)> systemText;
    int asked = 0;   // editor dialogs run

    explicit ScriptedDialogs(ScriptedPrompts &prompts)
    {
        prompts.onDialog = [this](QDialog &dialog) {
            std::optional<bool> ok = answer<FrameEditorDialog>(dialog, frame);
            if (!ok)
                ok = answer<FormatEditorDialog>(dialog, format);
            if (!ok)
                ok = answer<GroupEditorDialog>(dialog, group);
            if (!ok)
                ok = answer<DataBandEditorDialog>(dialog, dataBand);
            if (!ok)
                ok = answer<PageEditorDialog>(dialog, page);
            if (!ok)
                ok = answer<SystemTextDialog>(dialog, systemText);
            if (ok)
                ++asked;
            return ok.value_or(false) ? int(QDialog::Accepted) : int(QDialog::Rejected);
        };
    }

private:
    // Nothing when `dialog` is no D, else whether the script said OK.
    template<class D, class E>
    static std::optional<bool> answer(QDialog &dialog, const std::function<bool(E &)> &script)
    {
        auto *shown = qobject_cast<D *>(&dialog);
        if (!shown)
            return std::nullopt;
        return script && script(shown->editing());
    }
};

QByteArray saved(TpgxReport &report)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    report.saveToStream(&buffer);
    return buffer.data();
}

struct Edited : DataReport
{
    ScriptedPrompts prompts;
    ScopedUserPrompts usePrompts{prompts};
    ScriptedDialogs dialogs{prompts};
    EditorEnvironment env;
    Edited()
    {
        registerDesignerEditors();
        env.model = model.get();
    }
    TpgxPropertyItem *row(const QList<TpgxComponent *> &objects, const char *name,
                          std::unique_ptr<TpgxPropertyList> &keep) const
    {
        keep = TpgxPropertyList::build(objects, env);
        return keep->find(QLatin1String(name));
    }
    bool doubleClick(TpgxComponent &object) const
    {
        const std::unique_ptr<TpgxComponentEditor> editor
            = pgxComponentEditors().create(object, env);
        return editor && editor->canEdit() && editor->editComponent();
    }
    // The report as saved now, and after undoing one step it is `before`
    // again.
    void expectOneStep(const QByteArray &before, const char *what)
    {
        EXPECT_NE(saved(r.report), before) << what;
        model->undo();
        EXPECT_EQ(saved(r.report), before) << what;
        EXPECT_FALSE(model->canUndo()) << what;
    }
};

TEST(EditorDialogEdits, FrameRowGivesTheFrameToEverySelectedObject)
{
    Edited d;
    auto *second = place<TpgxMemoView>(d.r.band, 0, 40, 40, 20);
    second->setName(QStringLiteral("Memo2"));
    d.model->reload();
    d.model->select({d.memo, second});
    std::unique_ptr<TpgxPropertyList> list;
    TpgxPropertyItem *frame = d.row({d.memo, second}, "Frame", list);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->editor->has(TpgxPropertyEditor::HasDialog));
    EXPECT_TRUE(frame->editor->has(TpgxPropertyEditor::HasSubItems));
    const QByteArray before = saved(d.r.report);
    // Cancel: nothing.
    EXPECT_FALSE(frame->editor->editValue());
    EXPECT_EQ(saved(d.r.report), before);
    d.dialogs.frame = [](FrameEditing &e) {
        e.setAllSides(true);
        return e.setWidthText(FrameEditing::Lines::All, QStringLiteral("2"));
    };
    EXPECT_TRUE(frame->editor->editValue());
    for (const char *name : {"Memo1", "Memo2"}) {
        EXPECT_EQ(int(d.find<TpgxMemoView>(QLatin1String(name))->frame()->typ()), 15) << name;
        EXPECT_EQ(d.find<TpgxMemoView>(QLatin1String(name))->frame()->width(), 2) << name;
    }
    d.expectOneStep(before, "frame");
}

TEST(EditorDialogEdits, DisplayFormatSkipsObjectsThatMayNotBeModified)
{
    Edited d;
    auto *locked = place<TpgxMemoView>(d.r.band, 0, 40, 40, 20);
    locked->setName(QStringLiteral("Locked"));
    locked->setRestrictions(TpgxComponent::rfDontModify);
    auto *second = place<TpgxSysMemoView>(d.r.band, 0, 80, 40, 20);
    second->setName(QStringLiteral("Sys1"));
    d.model->reload();
    d.model->select({d.memo, locked, second});
    d.dialogs.format = [](FormatEditing &e) {
        e.setKind(FormatEditing::Kind::Numeric);
        return e.setDecimalSeparator(QStringLiteral(","));
    };
    const QByteArray before = saved(d.r.report);
    // The text object's menu item "Display Format..." (tag 1).
    const std::unique_ptr<TpgxComponentEditor> editor
        = pgxComponentEditors().create(*d.memo, d.env);
    EXPECT_TRUE(editor->runMenuItem(1, false));
    for (const char *name : {"Memo1", "Sys1"}) {
        const TpgxFormat *f = d.find<TpgxCustomMemoView>(QLatin1String(name))->displayFormat();
        EXPECT_EQ(f->kind(), TpgxFormat::fkNumeric) << name;
        EXPECT_EQ(f->decimalSeparator(), QStringLiteral(",")) << name;
    }
    EXPECT_EQ(d.find<TpgxMemoView>(QStringLiteral("Locked"))->displayFormat()->kind(),
              TpgxFormat::fkText);
    d.expectOneStep(before, "display format");

    // The same dialog from the inspector's row.
    d.model->select({d.find(QStringLiteral("Memo1"))});
    std::unique_ptr<TpgxPropertyList> list;
    TpgxPropertyItem *row = d.row({d.find(QStringLiteral("Memo1"))}, "DisplayFormat", list);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->editor->editValue());
    EXPECT_EQ(d.find<TpgxMemoView>(QStringLiteral("Memo1"))->displayFormat()->kind(),
              TpgxFormat::fkNumeric);
}

TEST(EditorDialogEdits, GroupDataBandAndSystemTextByDoubleClick)
{
    Edited d;
    auto *group = new TpgxGroupHeader(d.r.page);
    group->setName(QStringLiteral("GroupHeader1"));
    group->setBounds(0, 400, 700, 20);
    auto *sys = place<TpgxSysMemoView>(d.r.band, 0, 40, 40, 20);
    sys->setName(QStringLiteral("Sys1"));
    d.model->reload();
    d.r.report.dataSets();

    // The group dialog opens on the condition there is; OK with a field sets it.
    QString opened;
    d.dialogs.group = [&opened](GroupEditing &e) {
        opened = e.condition();
        e.setMode(GroupEditing::Mode::DataField);
        e.choice().chooseField(1);
        return true;
    };
    QByteArray before = saved(d.r.report);
    EXPECT_TRUE(d.doubleClick(*d.find(QStringLiteral("GroupHeader1"))));
    EXPECT_EQ(d.find<TpgxGroupHeader>(QStringLiteral("GroupHeader1"))->condition(),
              QStringLiteral(R"(Customers."City")"));
    d.expectOneStep(before, "group");

    // The data band: no data set, five rows.
    d.dialogs.dataBand = [](DataBandEditing &e) {
        e.choose(0);
        return e.setRowCountText(QStringLiteral("5"));
    };
    before = saved(d.r.report);
    EXPECT_TRUE(d.doubleClick(*d.find(QStringLiteral("Band1"))));
    auto *band = d.find<TpgxDataBand>(QStringLiteral("Band1"));
    EXPECT_EQ(band->dataSet(), nullptr);
    EXPECT_EQ(band->rowCount(), 5);
    d.expectOneStep(before, "data band");

    // The system text: an aggregate over the page's data band.
    QStringList bands;
    d.dialogs.systemText = [&bands](SystemTextEditing &e) {
        bands = e.dataBands();
        e.setMode(SystemTextEditing::Mode::Aggregate);
        e.setFunction(SystemTextEditing::Count);
        return true;
    };
    before = saved(d.r.report);
    EXPECT_TRUE(d.doubleClick(*d.find(QStringLiteral("Sys1"))));
    EXPECT_EQ(bands, QStringList{"Band1"});
    EXPECT_EQ(d.find<TpgxSysMemoView>(QStringLiteral("Sys1"))->memo(),
              QStringList{"[COUNT(Band1)]"});
    d.expectOneStep(before, "system text");

    // OK on what is there already, or Cancel: no step.
    d.dialogs.systemText = [](SystemTextEditing &) { return true; };
    d.find<TpgxSysMemoView>(QStringLiteral("Sys1"))->setText(QStringLiteral("[Page#]"));
    EXPECT_FALSE(d.doubleClick(*d.find(QStringLiteral("Sys1"))));
    d.dialogs.group = nullptr;
    EXPECT_FALSE(d.doubleClick(*d.find(QStringLiteral("GroupHeader1"))));
    EXPECT_FALSE(d.model->canUndo());
}

TEST(EditorDialogEdits, PageSettingsReachTheSubreportsPages)
{
    Edited d;
    auto *inner = new TpgxReportPage(&d.r.report);
    inner->setName(QStringLiteral("Page2"));
    auto *subreport = place<TpgxSubreport>(d.r.band, 0, 40, 100, 20);
    subreport->setName(QStringLiteral("Subreport1"));
    subreport->setReportPage(inner);
    d.model->reload();
    // A page a subreport shows has no settings of its own.
    {
        const std::unique_ptr<TpgxComponentEditor> editor
            = pgxComponentEditors().create(*d.find(QStringLiteral("Page2")), d.env);
        ASSERT_NE(editor, nullptr);
        EXPECT_FALSE(editor->canEdit());
    }
    d.dialogs.page = [](PageOptionsEditing &e) {
        e.setOrientation(TpgxReportPage::poLandscape);
        e.setColumns(2);
        e.choices().endlessHeight = true;
        return true;
    };
    const QByteArray before = saved(d.r.report);
    EXPECT_TRUE(d.doubleClick(*d.find(QStringLiteral("Page1"))));
    for (const char *name : {"Page1", "Page2"}) {
        auto *page = d.find<TpgxReportPage>(QLatin1String(name));
        EXPECT_EQ(page->orientation(), TpgxReportPage::poLandscape) << name;
        EXPECT_EQ(page->columns(), 2) << name;
        EXPECT_TRUE(page->endlessHeight()) << name;
    }
    d.expectOneStep(before, "page settings");

    // The "..." of the page's PaperSize row opens the same dialog.
    d.dialogs.asked = 0;
    d.dialogs.page = nullptr;
    std::unique_ptr<TpgxPropertyList> list;
    TpgxPropertyItem *paper = d.row({d.find(QStringLiteral("Page1"))}, "PaperSize", list);
    ASSERT_NE(paper, nullptr);
    EXPECT_TRUE(paper->editor->has(TpgxPropertyEditor::HasDialog));
    EXPECT_TRUE(paper->editor->has(TpgxPropertyEditor::HasValueList));
    EXPECT_FALSE(paper->editor->editValue());
    EXPECT_EQ(d.dialogs.asked, 1);
}

TEST(EditorDialogEdits, RowsWithTheirDialogs)
{
    Edited d;
    auto *group = new TpgxGroupHeader(d.r.page);
    group->setName(QStringLiteral("GroupHeader1"));
    place<TpgxSysMemoView>(d.r.band, 0, 40, 40, 20)->setName(QStringLiteral("Sys1"));
    d.model->reload();
    struct Row
    {
        TpgxComponent *object;
        const char *property;
        int asked;   // the dialog asked by "..."
    };
    d.dialogs.asked = 0;
    const Row rows[] = {
        {d.find(QStringLiteral("GroupHeader1")), "Condition", 1},
        {d.find(QStringLiteral("Band1")), "DataSet", 1},
        {d.find(QStringLiteral("Sys1")), "Memo", 1},
        {d.find(QStringLiteral("Page1")), "Frame", 1},
    };
    int asked = 0;
    for (const Row &row : rows) {
        std::unique_ptr<TpgxPropertyList> list;
        TpgxPropertyItem *item = d.row({row.object}, row.property, list);
        ASSERT_NE(item, nullptr) << row.property;
        EXPECT_TRUE(item->editor->has(TpgxPropertyEditor::HasDialog)) << row.property;
        EXPECT_FALSE(item->editor->editValue()) << row.property;   // cancelled
        asked += row.asked;
        EXPECT_EQ(d.dialogs.asked, asked) << row.property;
    }
    // The condition can still be typed.
    std::unique_ptr<TpgxPropertyList> list;
    TpgxPropertyItem *condition
        = d.row({d.find(QStringLiteral("GroupHeader1"))}, "Condition", list);
    EXPECT_FALSE(condition->editor->has(TpgxPropertyEditor::TextReadOnly));
    condition->editor->setValueText(QStringLiteral("<Customers.\"City\">"));
    EXPECT_EQ(d.find<TpgxGroupHeader>(QStringLiteral("GroupHeader1"))->condition(),
              QStringLiteral("<Customers.\"City\">"));
}

// --- the grid -------------------------------------------------------------------------------

TEST(InspectorGridKeys, PageDownAndUpMoveByAScreenful)
{
    Edited d;
    d.model->select({d.memo});
    TpgxObjectInspector inspector(*d.model);
    inspector.resize(200, 300);
    inspector.show();
    QApplication::processEvents();
    InspectorGrid *grid = inspector.grid();
    const int page = grid->viewport()->height() / grid->rowHeight();
    ASSERT_GT(page, 2);
    ASSERT_GT(grid->rows().size(), page * 2);
    grid->setCurrentRow(0);
    // On the grid itself and in the edit box alike.
    QTest::keyClick(grid, Qt::Key_PageDown);
    EXPECT_EQ(grid->currentRow(), page);
    QTest::keyClick(grid->editBox(), Qt::Key_PageDown);
    EXPECT_EQ(grid->currentRow(), 2 * page);
    QTest::keyClick(grid, Qt::Key_PageUp);
    EXPECT_EQ(grid->currentRow(), page);
    // Not past either end.
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(grid, Qt::Key_PageDown);
    EXPECT_EQ(grid->currentRow(), grid->rows().size() - 1);
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(grid->editBox(), Qt::Key_PageUp);
    EXPECT_EQ(grid->currentRow(), 0);
}

}   // namespace
}   // namespace pgx::test
