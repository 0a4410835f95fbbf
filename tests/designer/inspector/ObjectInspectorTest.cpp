// The object inspector in the designer window, driven with mouse and keys
// under offscreen Qt; every message box is answered by the test.

#include "designer/DesignerTestSupport.h"

#include "designer/commands/FileCommands.h"
#include "designer/form/WindowLayout.h"
#include "designer/inspector/TpgxObjectInspector.h"
#include "designer/model/DesignerModel.h"
#include "designer/window/DockSites.h"
#include "designer/window/TpgxDesignerForm.h"
#include "designer/workspace/TpgxDesignerWorkspace.h"
#include "objects/ReportRuntime.h"
#include "platform/UserPrompts.h"
#include "report/pages/TpgxDataPage.h"
#include "report/root/TpgxReport.h"
#include "support/ScriptedPrompts.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTabBar>

namespace pgx::test {
namespace {

using namespace pgx::designer;

// The editors' lines window, answered by the test: never a modal window.
struct AnsweringDialogs
{
    std::optional<QStringList> lines;
    QStringList asked;
    explicit AnsweringDialogs(ScriptedPrompts &prompts)
    {
        prompts.onDialog = [this](QDialog &dialog) { return answerLines(dialog, lines, &asked); };
    }
};

QByteArray saved(TpgxReport &report)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    report.saveToStream(&buffer);
    return buffer.data();
}

struct InspectedInvoice
{
    bool ready = (designerApplication(), setUpReportRuntime(), true);
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    ScopedUserPrompts usePrompts{prompts};
    AnsweringDialogs dialogs{prompts};
    TpgxReport report;
    QString invoice;
    std::unique_ptr<TpgxDesignerForm> form;
    TpgxObjectInspector *inspector = nullptr;

    InspectedInvoice()
    {
        prompts.otherAnswer = UserPrompts::Answer::No;
        report.setIniFile(dir.filePath(QStringLiteral("designer.ini")));
        qputenv("XDG_STATE_HOME", dir.filePath(QStringLiteral("state")).toUtf8());
        invoice = dir.filePath(QStringLiteral("invoice.pgr"));
        QFile::copy(QStringLiteral(PGX_SOURCE_DIR "/examples/invoice.pgr"), invoice);
        QFile::setPermissions(invoice, QFile::ReadOwner | QFile::WriteOwner);
        report.loadFromFile(invoice, true);
        form = std::make_unique<TpgxDesignerForm>(report);
        form->show();
        inspector = form->findChild<TpgxObjectInspector *>();
    }
    ~InspectedInvoice() { qunsetenv("XDG_STATE_HOME"); }

    InspectorGrid *grid() const { return inspector->grid(); }
    void choose(const QString &entry) const
    {
        const int index = inspector->objectsBox()->findText(entry);
        ASSERT_GE(index, 0) << entry.toStdString();
        emit inspector->objectsBox()->activated(index);
    }
    // Types into the value of a row and presses Enter, as a user does.
    void type(const QString &row, const QString &text) const
    {
        const int at = grid()->rowOf(row);
        ASSERT_GE(at, 0) << row.toStdString();
        grid()->setCurrentRow(at);
        QLineEdit *edit = grid()->editBox();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    QString value(const QString &row) const
    {
        const int at = grid()->rowOf(row);
        return at < 0 ? QStringLiteral("<no row>") : grid()->rows()[at].item->editor->valueText();
    }
    TpgxMemoView *memo(const QString &name) const
    {
        return qobject_cast<TpgxMemoView *>(report.findObject(name));
    }
};

TEST(ObjectInspector, DockedLeftAndFollowingTheSelection)
{
    InspectedInvoice d;
    ASSERT_TRUE(d.inspector);
    auto *dock = d.form->findChild<QDockWidget *>(QStringLiteral("TpgxObjectInspector"));
    ASSERT_TRUE(dock);
    EXPECT_EQ(d.form->dockSites().siteOf(dock), layout::kLeftSite2);
    EXPECT_EQ(d.inspector->tabs()->tabText(0), QStringLiteral("Properties"));
    EXPECT_EQ(d.inspector->tabs()->tabText(1), QStringLiteral("Events"));

    // Every object, "Name: Class", sorted.
    QStringList entries;
    for (int i = 0; i < d.inspector->objectsBox()->count(); ++i)
        entries << d.inspector->objectsBox()->itemText(i);
    EXPECT_TRUE(entries.contains(QStringLiteral("TitleMemo: TpgxMemoView")));
    EXPECT_TRUE(entries.contains(QStringLiteral("Page1: TpgxReportPage")));
    QStringList sorted = entries;
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(entries, sorted);

    // The box selects in the model (and so on the page); the model's
    // selection shows in the box.
    d.choose(QStringLiteral("TitleMemo: TpgxMemoView"));
    EXPECT_EQ(d.form->model().selection(), QList<TpgxComponent *>{d.memo("TitleMemo")});
    EXPECT_EQ(d.value("Name"), QStringLiteral("TitleMemo"));
    d.form->model().select({d.memo("QtyMemo")});
    EXPECT_EQ(d.inspector->objectsBox()->currentText(), QStringLiteral("QtyMemo: TpgxMemoView"));
    EXPECT_EQ(d.value("Name"), QStringLiteral("QtyMemo"));
    // Several objects: the box is empty, there is no Name row.
    d.form->model().select({d.memo("QtyMemo"), d.memo("PriceMemo")});
    EXPECT_EQ(d.inspector->objectsBox()->currentIndex(), -1);
    EXPECT_EQ(d.grid()->rowOf(QStringLiteral("Name")), -1);
    // A change made elsewhere shows at once.
    d.form->model().select({d.memo("QtyMemo")});
    d.form->model().setProperty(d.memo("QtyMemo"), "Tag", 7);
    EXPECT_EQ(d.value("Tag"), QStringLiteral("7"));
    // A designer on a prepared page has no Events tab to choose.
    EXPECT_TRUE(d.inspector->tabs()->isTabEnabled(1));
    d.form->setPreviewDesigner(true);
    d.form->model().select({d.memo("PriceMemo")});
    EXPECT_FALSE(d.inspector->tabs()->isTabEnabled(1));
}

// Five properties of different kinds edited through the grid, undone one
// by one; the saved template has exactly the edits that remain.
TEST(ObjectInspector, FiveEditsUndoneOneByOneSaveExactlyWhatRemains)
{
    InspectedInvoice d;
    d.choose(QStringLiteral("TermsMemo: TpgxMemoView"));
    TpgxMemoView *memo = d.memo("TermsMemo");
    ASSERT_TRUE(memo);

    d.type(QStringLiteral("Left"), QStringLiteral("2,5"));   // centimetres
    EXPECT_NEAR(d.memo("TermsMemo")->left(), 94.48818897, 1e-6);
    EXPECT_EQ(d.value("Left"), QStringLiteral("2.5"));
    d.type(QStringLiteral("HAlign"), QStringLiteral("haCenter"));   // an enumeration
    // A Boolean toggles with a click on its check box.
    const int wrap = d.grid()->rowOf(QStringLiteral("WordWrap"));
    ASSERT_GE(wrap, 0);
    d.grid()->setCurrentRow(wrap);
    const QRect box = d.grid()->valueRect(wrap);
    const QString wrapBefore = d.value("WordWrap");
    QTest::mouseClick(d.grid()->viewport(), Qt::LeftButton, {},
                      QPoint(box.left() + 5, box.center().y()));
    EXPECT_NE(d.value("WordWrap"), wrapBefore);
    // A font's size, in the expanded Font row.
    d.grid()->setExpanded(d.grid()->rowOf(QStringLiteral("Font")), true);
    d.type(QStringLiteral("Font.Size"), QStringLiteral("16"));
    d.type(QStringLiteral("Color"), QStringLiteral("clYellow"));
    memo = d.memo("TermsMemo");
    EXPECT_EQ(memo->font()->size(), 16);
    EXPECT_EQ(memo->color(), 0x00FFFF);
    EXPECT_EQ(d.value("Color"), QStringLiteral("clYellow"));

    // Bad input: the message, and the value stays.
    d.type(QStringLiteral("Left"), QStringLiteral("two"));
    EXPECT_EQ(d.prompts.messages, QStringList{QStringLiteral("Invalid property value")});
    EXPECT_EQ(d.value("Left"), QStringLiteral("2.5"));
    EXPECT_EQ(d.grid()->editBox()->text(), QStringLiteral("2.5"));

    // Undo the colour and the size, one step each (an undo shows the page:
    // the text object is chosen again).
    d.form->model().undo();
    d.choose(QStringLiteral("TermsMemo: TpgxMemoView"));
    EXPECT_NE(d.value("Color"), QStringLiteral("clYellow"));
    EXPECT_EQ(d.value("Font.Size"), QStringLiteral("16"));
    d.form->model().undo();
    d.choose(QStringLiteral("TermsMemo: TpgxMemoView"));
    EXPECT_NE(d.value("Font.Size"), QStringLiteral("16"));
    EXPECT_NE(d.value("WordWrap"), wrapBefore);
    EXPECT_EQ(d.value("HAlign"), QStringLiteral("haCenter"));
    ASSERT_TRUE(d.form->fileCommands().saveReport(false));

    TpgxReport original;
    original.loadFromFile(QStringLiteral(PGX_SOURCE_DIR "/examples/invoice.pgr"), true);
    auto *same = qobject_cast<TpgxMemoView *>(original.findObject(QStringLiteral("TermsMemo")));
    ASSERT_TRUE(same);
    same->setLeft(2.5 / 2.54 * 96);
    same->setHAlign(TpgxCustomMemoView::haCenter);
    same->setWordWrap(wrapBefore != QLatin1String("True"));
    original.reportOptions()->lastChange = d.report.reportOptions()->lastChange;
    DesignerModel arranged(original);
    arranged.setGrid(d.form->model().grid());
    arranged.arrangeBands();
    TpgxReport written;
    written.loadFromFile(d.invoice, true);
    EXPECT_EQ(saved(original).toStdString(), saved(written).toStdString());
}

TEST(ObjectInspector, AnEventRowCreatesItsHandlerInTheCodePage)
{
    InspectedInvoice d;
    d.choose(QStringLiteral("TermsMemo: TpgxMemoView"));
    d.inspector->tabs()->setCurrentIndex(1);
    const int row = d.grid()->rowOf(QStringLiteral("OnBeforePrint"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(d.grid()->rowOf(QStringLiteral("Left")), -1);   // events only
    d.grid()->setCurrentRow(row);
    QTest::mouseDClick(d.grid()->viewport(), Qt::LeftButton, {}, d.grid()->valueRect(row).center());
    EXPECT_EQ(d.memo("TermsMemo")->onBeforePrint(), QStringLiteral("TermsMemoOnBeforePrint"));
    const QStringList code = d.form->codeEditor()->toPlainText().split(QLatin1Char('\n'));
    EXPECT_EQ(code.value(0),
              QStringLiteral("procedure TermsMemoOnBeforePrint(Sender: TpgxComponent);"));
    EXPECT_EQ(d.form->currentPage(), nullptr);   // the code page
    const QTextCursor caret = d.form->codeEditor()->textCursor();
    EXPECT_EQ(caret.blockNumber() + 1, 3);
    // Column 3 lies past the end of the empty line: the caret stops at its end.
    EXPECT_EQ(caret.positionInBlock(), 0);
}

TEST(ObjectInspector, KeysMoveEnterCommitsEscapeUndoesTyping)
{
    InspectedInvoice d;
    d.choose(QStringLiteral("TermsMemo: TpgxMemoView"));
    InspectorGrid *grid = d.grid();
    const int name = grid->rowOf(QStringLiteral("Name"));
    grid->setCurrentRow(name);
    QLineEdit *edit = grid->editBox();
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(grid->currentRow(), name + 1);
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(grid->currentRow(), name);
    // Escape gives the value back, nothing is set.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("Other"));
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(edit->text(), QStringLiteral("TermsMemo"));
    EXPECT_FALSE(d.form->model().canUndo());
    // Leaving a row commits what was typed; the row chosen is current after
    // the rows were rebuilt.
    grid->setCurrentRow(grid->rowOf(QStringLiteral("Tag")));
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("5"));
    grid->setCurrentRow(grid->rowOf(QStringLiteral("Visible")));
    EXPECT_EQ(d.memo("TermsMemo")->tag(), 5);
    EXPECT_EQ(grid->currentName(), QStringLiteral("Visible"));
    grid->setCurrentRow(name);
    // Typing on the grid starts a new value.
    QTest::keyClick(grid, 'T');
    QTest::keyClicks(edit, QStringLiteral("erms2"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(d.memo("Terms2"));
    EXPECT_EQ(d.inspector->objectsBox()->currentText(), QStringLiteral("Terms2: TpgxMemoView"));
}

TEST(ObjectInspector, ADoubleClickOnThePageRunsTheComponentEditor)
{
    InspectedInvoice d;
    designer::TpgxDesignerWorkspace *workspace = d.form->workspace();
    TpgxMemoView *memo = d.memo("TermsMemo");
    const QPoint at
        = workspace->toWidget(QPointF(memo->absLeft() + 3, memo->absTop() + 3)).toPoint();
    d.dialogs.lines = QStringList{QStringLiteral("Net 30"), QStringLiteral("days")};
    QTest::mouseClick(workspace, Qt::LeftButton, {}, at);
    QTest::mouseDClick(workspace, Qt::LeftButton, {}, at);
    EXPECT_EQ(d.dialogs.asked, QStringList{QStringLiteral("TermsMemo")});
    EXPECT_EQ(d.memo("TermsMemo")->memo(), (QStringList{"Net 30", "days"}));
    d.form->model().undo();
    EXPECT_EQ(d.memo("TermsMemo")->memo(), QStringList{QStringLiteral("Payable within 14 days.")});
    // Cancel changes nothing.
    d.dialogs.lines.reset();
    memo = d.memo("TermsMemo");
    QTest::mouseClick(workspace, Qt::LeftButton, {}, at);
    QTest::mouseDClick(workspace, Qt::LeftButton, {}, at);
    EXPECT_EQ(d.memo("TermsMemo")->memo(), QStringList{QStringLiteral("Payable within 14 days.")});
}

// The splitters come from the default layout the first time, and are kept
// in the settings store when the window closes.
TEST(ObjectInspector, SplittersAreKeptInTheSettings)
{
    InspectedInvoice d;
    EXPECT_EQ(d.inspector->splits().split1Pos, 65);
    // The default layout's split was made for a smaller font; the usual
    // long names show whole all the same.
    const int roomForNames = d.grid()->splitPos() - 14;
    for (const char *name : {"BottomMargin", "PrintIfEmpty", "LeftMargin"})
        EXPECT_LE(d.grid()->fontMetrics().horizontalAdvance(QLatin1String(name)), roomForNames)
            << name;
    // A split the user chose is kept, however narrow.
    d.grid()->setSplitPos(60);
    EXPECT_TRUE(d.form->close());
    d.form = std::make_unique<TpgxDesignerForm>(d.report);
    d.form->show();
    EXPECT_EQ(d.form->findChild<TpgxObjectInspector *>()->splits().splitPos, 60);
    d.inspector = d.form->findChild<TpgxObjectInspector *>();
    d.grid()->setSplitPos(90);
    const InspectorSplit chosen = d.inspector->splits();
    EXPECT_TRUE(d.form->close());
    d.form = std::make_unique<TpgxDesignerForm>(d.report);
    d.form->show();
    auto *again = d.form->findChild<TpgxObjectInspector *>();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->splits(), chosen);
}

// Tab and Alt+Down: the next row, the value list; a choice commits.
TEST(ObjectInspector, TheValueListCommitsAChoice)
{
    InspectedInvoice d;
    d.choose(QStringLiteral("TermsMemo: TpgxMemoView"));
    InspectorGrid *grid = d.grid();
    grid->setCurrentRow(grid->rowOf(QStringLiteral("HAlign")));
    QTest::keyClick(grid->editBox(), Qt::Key_Tab);
    EXPECT_EQ(grid->currentName(),
              grid->rows()[grid->rowOf(QStringLiteral("HAlign")) + 1].item->name());
    grid->setCurrentRow(grid->rowOf(QStringLiteral("HAlign")));
    QTest::keyClick(grid->editBox(), Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(grid->valueList()->isVisible());
    QStringList items;
    for (int i = 0; i < grid->valueList()->count(); ++i)
        items << grid->valueList()->item(i)->text();
    EXPECT_EQ(items, (QStringList{"haBlock", "haCenter", "haLeft", "haRight"}));
    QListWidgetItem *center
        = grid->valueList()->findItems(QStringLiteral("haCenter"), Qt::MatchExactly).first();
    emit grid->valueList()->itemClicked(center);
    EXPECT_FALSE(grid->valueList()->isVisible());
    EXPECT_EQ(d.value("HAlign"), QStringLiteral("haCenter"));
    EXPECT_TRUE(d.form->model().canUndo());
}

}   // namespace
}   // namespace pgx::test

namespace pgx::test {
namespace {

// The Data page measures in pixels; back on a report page the inspector
// shows the page's lengths in the designer's units again, as the rulers
// and the status bar do (it kept showing pixels).
TEST(ObjectInspector, BackFromTheDataPageLengthsAreInTheDesignersUnits)
{
    InspectedInvoice d;
    auto *page = qobject_cast<TpgxPage *>(d.report.findObject(QStringLiteral("Page1")));
    TpgxPage *data = nullptr;
    for (TpgxComponent *c : d.report.objects())
        if (auto *p = qobject_cast<TpgxDataPage *>(c))
            data = p;
    ASSERT_TRUE(page && data);
    d.form->showPage(page);
    EXPECT_EQ(d.value(QStringLiteral("PaperHeight")), QStringLiteral("29.7"));
    d.form->showPage(data);
    d.form->showPage(page);
    EXPECT_EQ(d.value(QStringLiteral("PaperHeight")), QStringLiteral("29.7"));
    // And after a preview, which gives the report back as it was.
    d.form->preview();
    EXPECT_EQ(d.value(QStringLiteral("PaperHeight")), QStringLiteral("29.7"));
}

}   // namespace
}   // namespace pgx::test
