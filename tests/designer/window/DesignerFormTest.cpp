// The designer window driven as a user drives it, under offscreen Qt, every
// question and file dialog answered by the test.

#include "designer/DesignerFormSupport.h"
#include "designer/commands/FileCommands.h"
#include "support/GoldenImage.h"

#include "designer/form/DesignerSettings.h"
#include "designer/form/PageTabs.h"
#include "designer/form/TpgxDesigner.h"
#include "designer/model/DesignerModel.h"
#include "designer/window/TpgxDesignerForm.h"
#include "designer/workspace/TInplaceMemo.h"
#include "designer/workspace/TpgxDesignerWorkspace.h"
#include "engine/run/PrepareReport.h"
#include "objects/ReportRuntime.h"
#include "platform/FileAccessPolicy.h"
#include "platform/UserPrompts.h"
#include "platform/settings/KeyStore.h"
#include "prepared/TpgxPreviewPages.h"
#include "report/bands/TpgxBand.h"
#include "report/pages/TpgxReportPage.h"
#include "report/root/TpgxReport.h"
#include "report/views/TpgxMemoView.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QCloseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTabBar>

#include <functional>

namespace pgx::test {
namespace {

TEST(DesignerForm, AReportWithoutPagesOpensOnDataAndPage1)
{
    Designer d;
    d.open();
    EXPECT_EQ(d.tabs(), (QStringList{"Code", "Data", "Page1"}));
    EXPECT_EQ(d.form->pageTabs()->currentIndex(), 2);
    EXPECT_EQ(d.form->windowTitle(), QStringLiteral("Pagoryn - Untitled.pgr[*]"));
    // No stored settings: the default layout's.
    EXPECT_EQ(d.form->settings().editAfterInsert, true);
    EXPECT_DOUBLE_EQ(d.form->workspace()->scale(), 1);
}

TEST(DesignerForm, ClosingAsksOnlyWhenThereIsSomethingToLose)
{
    Designer d;
    d.open();
    QCloseEvent unmodified;
    QApplication::sendEvent(d.form.get(), &unmodified);
    EXPECT_TRUE(unmodified.isAccepted());
    EXPECT_TRUE(d.prompts.questions.isEmpty());
    EXPECT_FALSE(d.form->isWindowModified());

    d.form->fileCommands().newPage();          // a change
    EXPECT_TRUE(d.form->isWindowModified());   // the title shows it
    d.prompts.answers = {UserPrompts::Answer::Cancel};
    QCloseEvent cancelled;
    QApplication::sendEvent(d.form.get(), &cancelled);
    EXPECT_FALSE(cancelled.isAccepted());
    EXPECT_EQ(d.prompts.questions, QStringList{QStringLiteral("Save changes to Untitled.pgr?")});

    // With CloseQuery off it never asks.
    TpgxDesigner::current()->setCloseQuery(false);
    QCloseEvent quiet;
    QApplication::sendEvent(d.form.get(), &quiet);
    EXPECT_TRUE(quiet.isAccepted());
    EXPECT_EQ(d.prompts.questions.size(), 1);
    TpgxDesigner::current()->setCloseQuery(true);
}

TEST(DesignerForm, NineOpensLeaveEightRecentFilesTheNewestLast)
{
    Designer d;
    d.open();
    QStringList names;
    for (int i = 0; i < 9; ++i) {
        names << d.dir.filePath(QStringLiteral("r%1.pgr").arg(i));
        TpgxReport one;
        one.saveToFile(names.last());
    }
    for (const QString &name : names)
        ASSERT_TRUE(d.form->fileCommands().openReport(name));
    EXPECT_EQ(d.form->recentFiles(), names.mid(1));
    // Opened again it moves to the end without a second entry.
    ASSERT_TRUE(d.form->fileCommands().openReport(names[3]));
    EXPECT_EQ(d.form->recentFiles().size(), 8);
    EXPECT_EQ(d.form->recentFiles().last(), names[3]);
    EXPECT_EQ(d.form->recentFiles().count(names[3]), 1);
}

TEST(DesignerForm, ANewReportHasTitleDataAndFooterWithThePageNumber)
{
    Designer d;
    d.open();
    ASSERT_TRUE(d.form->fileCommands().newReport());
    EXPECT_EQ(d.tabs(), (QStringList{"Code", "Data", "Page1"}));
    for (const char *name : {"ReportTitle1", "MasterData1", "PageFooter1", "Memo1"})
        EXPECT_TRUE(d.report.findObject(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(d.form->isModified());
}

TEST(DesignerForm, APreviewLeavesNoTraceOfWhatItsScriptDid)
{
    Designer d;
    d.report.loadFromFile(d.copyOfExample(QStringLiteral("invoice.pgr")), true);
    d.open();
    // The script renames a text and moves a band while the report runs.
    d.report.setScriptText({QStringLiteral("begin"), QStringLiteral("  MasterData1.Height := 300;"),
                            QStringLiteral("end.")});
    d.form->reloadFromReport();
    const QByteArray before = saved(d.report);
    d.form->preview();
    ASSERT_EQ(d.previews.size(), 1);
    EXPECT_EQ(saved(d.report), before);
    EXPECT_EQ(d.tabs().value(d.form->pageTabs()->currentIndex()), QStringLiteral("Page1"));
}

// Looking at the pages changes nothing: closing afterwards asks no question.
TEST(DesignerForm, APreviewAloneLeavesTheReportUnmodified)
{
    Designer d;
    d.report.loadFromFile(d.copyOfExample(QStringLiteral("invoice.pgr")), true);
    d.open();
    ASSERT_FALSE(d.form->isModified());
    d.form->preview();
    ASSERT_EQ(d.previews.size(), 1);
    EXPECT_FALSE(d.form->isModified());
}

TEST(DesignerForm, TextTypedOnThePageIsKeptBySaveAndPreview)
{
    Designer d;
    const QString file = d.copyOfExample(QStringLiteral("invoice.pgr"));
    d.report.loadFromFile(file, true);
    d.open();
    auto *title
        = qobject_cast<TpgxCustomMemoView *>(d.report.findObject(QStringLiteral("TitleMemo")));
    ASSERT_TRUE(title);

    // Saving while the editor is still open stores what was typed.
    d.form->workspace()->editInPlace(title);
    QTest::keyClicks(d.form->workspace()->inplaceEditor(), QStringLiteral("BILL"));
    ASSERT_TRUE(d.form->fileCommands().saveReport(false));
    TpgxReport reread;
    reread.loadFromFile(file, true);
    auto *saved
        = qobject_cast<TpgxCustomMemoView *>(reread.findObject(QStringLiteral("TitleMemo")));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->memoText().trimmed(), QStringLiteral("BILL"));

    // A preview takes it in as a step of its own, kept after the restore.
    title = qobject_cast<TpgxCustomMemoView *>(d.report.findObject(QStringLiteral("TitleMemo")));
    d.form->workspace()->editInPlace(title);
    QTest::keyClicks(d.form->workspace()->inplaceEditor(), QStringLiteral("RECEIPT"));
    d.form->preview();
    title = qobject_cast<TpgxCustomMemoView *>(d.report.findObject(QStringLiteral("TitleMemo")));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->memoText().trimmed(), QStringLiteral("RECEIPT"));
    EXPECT_TRUE(d.form->isModified());
}

TEST(DesignerForm, AScriptThatDoesNotCompileOpensTheCodePageAtTheError)
{
    Designer d;
    d.open();
    d.form->showPage(nullptr);
    d.form->codeEditor()->setPlainText(QStringLiteral("begin\n  ShowMessage('a')\n  x := ;\nend."));
    d.form->preview();
    EXPECT_TRUE(d.previews.isEmpty());   // nothing ran
    EXPECT_EQ(d.form->pageTabs()->currentIndex(), 0);
    EXPECT_EQ(d.form->codeEditor()->textCursor().blockNumber(), 2);
}

TEST(DesignerForm, APreviewDesignerMayNotChangeThePagesOrUndo)
{
    Designer d;
    d.open();
    d.form->setPreviewDesigner(true);
    const QStringList tabs = d.tabs();
    d.form->fileCommands().newPage();
    d.form->fileCommands().deletePage();
    EXPECT_EQ(d.tabs(), tabs);
    EXPECT_FALSE(d.form->pageTabs()->isEnabled());
    EXPECT_FALSE(d.form->action(designer::DesignerCommand::Undo)->isEnabled());
    EXPECT_FALSE(d.form->action(designer::DesignerCommand::NewReport)->isEnabled());
    EXPECT_FALSE(TpgxDesigner::restrictionAllowed(TpgxDesigner::drDontPreviewReport));
    d.form->setPreviewDesigner(false);
    EXPECT_TRUE(TpgxDesigner::restrictionAllowed(TpgxDesigner::drDontPreviewReport));
}

TEST(DesignerForm, ASaveThatFailsSaysWhyAndKeepsTheReport)
{
    Designer d;
    d.open();
    d.form->fileCommands().newPage();
    d.prompts.fileNames = {QStringLiteral("/nonexistent-folder/x.pgr")};
    EXPECT_FALSE(d.form->fileCommands().saveReport(true));
    EXPECT_EQ(d.prompts.messages.size(), 1);
    EXPECT_TRUE(d.form->isModified());
    EXPECT_TRUE(d.report.fileName().isEmpty());
}

// A newcomer's first session: open the invoice, move a text, retype it,
// undo and redo, preview, save under a new name and open that again.
TEST(DesignerForm, ANewcomersFirstSessionKeepsExactlyTheEdits)
{
    Designer d;
    const QString invoice = d.copyOfExample(QStringLiteral("invoice.pgr"));
    d.report.loadFromFile(invoice, true);
    d.open();
    designer::TpgxDesignerWorkspace *workspace = d.form->workspace();
    auto *memo = qobject_cast<TpgxMemoView *>(d.report.findObject(QStringLiteral("Memo1")));
    if (!memo)
        for (TpgxComponent *object : d.form->model().page()->allObjects())
            if ((memo = qobject_cast<TpgxMemoView *>(object)))
                break;
    ASSERT_TRUE(memo);
    const QString name = memo->name();
    const double left = memo->left();
    const QPoint at
        = workspace->toWidget(QPointF(memo->absLeft() + 3, memo->absTop() + 3)).toPoint();
    QTest::mousePress(workspace, Qt::LeftButton, {}, at);
    QTest::mouseMove(workspace, at + QPoint(20, 0));
    QTest::mouseMove(workspace, at + QPoint(40, 0));
    QTest::mouseRelease(workspace, Qt::LeftButton, {}, at + QPoint(40, 0));
    ASSERT_NE(memo->left(), left);
    const double moved = memo->left();
    // Typed on the page: Alt and a click open the editor, a click elsewhere
    // keeps the text; then Ctrl+Z and Ctrl+Y as a user presses them.
    const QStringList typed{QStringLiteral("Changed by hand")};
    const QPoint on
        = workspace->toWidget(QPointF(memo->absLeft() + 3, memo->absTop() + 3)).toPoint();
    QMouseEvent hover(QEvent::MouseMove, on, workspace->mapToGlobal(on), Qt::NoButton, Qt::NoButton,
                      Qt::AltModifier);
    QApplication::sendEvent(workspace, &hover);
    QTest::mouseClick(workspace, Qt::LeftButton, Qt::AltModifier, on);
    TInplaceMemo *editor = workspace->inplaceEditor();
    ASSERT_TRUE(editor && editor->isOpen());
    QTest::keyClicks(editor, typed.first());
    QTest::mouseClick(workspace, Qt::LeftButton, {},
                      workspace->toWidget(QPointF(memo->absLeft() + 3, 1000)).toPoint());
    ASSERT_FALSE(editor->isOpen());
    memo = qobject_cast<TpgxMemoView *>(d.report.findObject(name));
    ASSERT_TRUE(memo);
    ASSERT_EQ(memo->memo(), typed);
    // Shortcuts reach only the active window.
    d.form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.form.get()));
    QTest::keySequence(d.form.get(), QKeySequence::Undo);
    memo = qobject_cast<TpgxMemoView *>(d.report.findObject(name));
    ASSERT_TRUE(memo);
    EXPECT_NE(memo->memo(), typed);
    QTest::keySequence(d.form.get(), QKeySequence::Redo);
    memo = qobject_cast<TpgxMemoView *>(d.report.findObject(name));
    ASSERT_TRUE(memo);
    EXPECT_EQ(memo->memo(), typed);
    d.form->preview();
    EXPECT_EQ(d.previews.size(), 1);

    const QString copy = d.dir.filePath(QStringLiteral("mine.pgr"));
    d.prompts.fileNames = {copy};
    ASSERT_TRUE(d.form->fileCommands().saveReport(true));
    EXPECT_EQ(d.form->windowTitle(), QStringLiteral("Pagoryn - mine.pgr[*]"));
    EXPECT_FALSE(d.form->isWindowModified());
    EXPECT_FALSE(d.form->isModified());

    ASSERT_TRUE(d.form->fileCommands().openReport(copy));
    auto *back = qobject_cast<TpgxMemoView *>(d.report.findObject(name));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->memo(), typed);
    EXPECT_DOUBLE_EQ(back->left(), moved);
    // Nothing else changed: the original with the same two edits, its bands
    // lined up as the designer shows them, saves the same.
    TpgxReport original;
    original.loadFromFile(invoice, true);
    auto *same = qobject_cast<TpgxMemoView *>(original.findObject(name));
    same->setMemo(typed);
    same->setLeft(moved);
    original.reportOptions()->lastChange = d.report.reportOptions()->lastChange;
    original.setIniFile(d.report.iniFile());
    // Opening a page lines its bands up on the grid, as the designer shows them.
    designer::DesignerModel arranged(original);
    arranged.setGrid(d.form->model().grid());
    arranged.arrangeBands();
    EXPECT_EQ(saved(original), saved(d.report));
}

TEST(DesignerForm, ANewTextTakesTheRememberedFormatAndTheHostHearsOfIt)
{
    Designer d;
    TpgxDesigner host;   // the embedding program's, current from now on
    QList<QObject *> heard;
    host.setOnInsertObject([&heard](QObject *object) { heard << object; });
    host.defaultFont()->setSize(14);
    d.open();
    auto *memo = qobject_cast<TpgxMemoView *>(
        d.form->model().insertObject(QStringLiteral("TpgxMemoView"), QRectF(10, 10, 100, 20)));
    ASSERT_TRUE(memo);
    const QString name = memo->name();
    EXPECT_EQ(memo->font()->size(), 14);
    EXPECT_EQ(heard, QList<QObject *>{memo});
    // One step: undo takes the text away, format and all.
    d.form->model().undo();
    EXPECT_FALSE(d.report.findObject(name));
    d.form.reset();
}

TEST(DesignerForm, ChangesLeftByAnAbnormalEndAreOfferedBack)
{
    Designer d;
    const QString invoice = d.copyOfExample(QStringLiteral("invoice.pgr"));
    d.report.loadFromFile(invoice, true);
    d.open();
    d.form->fileCommands().newPage();   // unsaved
    d.form->autosaveNow();
    // The program dies here: the window goes without being closed.
    d.form.reset();

    TpgxReport again;
    again.setIniFile(d.report.iniFile());
    again.loadFromFile(invoice, true);
    d.prompts.answers = {UserPrompts::Answer::Yes};
    TpgxDesignerForm form(again);
    ASSERT_EQ(d.prompts.questions.size(), 1);
    EXPECT_TRUE(
        d.prompts.questions.first().startsWith(QStringLiteral("invoice.pgr was not closed")));
    EXPECT_TRUE(again.findObject(QStringLiteral("Page2")));
    EXPECT_EQ(again.fileName(), invoice);   // saving goes to the template
    EXPECT_TRUE(form.isModified());

    // Closed normally, the copy goes and nothing is offered next time.
    d.prompts.answers = {UserPrompts::Answer::No};
    form.close();
    TpgxReport third;
    third.setIniFile(d.report.iniFile());
    third.loadFromFile(invoice, true);
    TpgxDesignerForm quiet(third);
    EXPECT_EQ(d.prompts.questions.size(), 2);   // only the save question of the close
}

TEST(DesignerForm, DraggingAPageTabReordersThePagesButNotTheFirstTwoTabs)
{
    Designer d;
    d.open();
    d.form->fileCommands().newPage();
    d.form->fileCommands().newPage();
    ASSERT_EQ(d.tabs(), (QStringList{"Code", "Data", "Page1", "Page2", "Page3"}));
    d.form->pageTabs()->moveTab(4, 3);   // Page3 before Page2
    EXPECT_EQ(d.tabs(), (QStringList{"Code", "Data", "Page1", "Page3", "Page2"}));
    EXPECT_EQ(designer::pagetabs::captions(d.report), d.tabs());   // the report follows
    EXPECT_EQ(d.form->currentPage()->name(), QStringLiteral("Page3"));
    // Neither the code tab nor the first page's moves, nor takes a drop.
    d.form->pageTabs()->moveTab(0, 3);
    d.form->pageTabs()->moveTab(4, 1);
    EXPECT_EQ(d.tabs(), (QStringList{"Code", "Data", "Page1", "Page3", "Page2"}));
    d.form->model().undo();
    EXPECT_EQ(designer::pagetabs::captions(d.report),
              (QStringList{"Code", "Data", "Page1", "Page2", "Page3"}));
}

TEST(DesignerForm, AHostOpensAndSavesReportsItsOwnWay)
{
    Designer d;
    TpgxDesigner host;
    int loads = 0, saves = 0;
    host.setOnLoadReport([&loads](TpgxReport &report) {
        ++loads;
        report.clear();
        (new TpgxReportPage(&report))->setName(QStringLiteral("FromHost"));
        return true;
    });
    host.setOnSaveReport([&saves](TpgxReport &, bool saveAs) {
        saves += saveAs ? 10 : 1;
        return true;
    });
    d.open();
    ASSERT_TRUE(d.form->fileCommands().openReport());
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(d.tabs().contains(QStringLiteral("FromHost")));
    d.form->fileCommands().newPage();
    EXPECT_TRUE(d.form->fileCommands().saveReport(true));
    EXPECT_EQ(saves, 10);
    EXPECT_FALSE(d.form->isModified());
    EXPECT_TRUE(d.prompts.fileNames.isEmpty());   // no file dialog was asked for
    d.form.reset();
}

TEST(DesignerForm, TheWindowComesBackWhereItWas)
{
    Designer d;
    d.open();
    d.form->showNormal();
    d.form->setGeometry(40, 50, 900, 640);
    d.form->close();
    Designer again;
    again.report.setIniFile(d.report.iniFile());
    again.open();
    EXPECT_EQ(again.form->normalGeometry().size(), QSize(900, 640));
    EXPECT_FALSE(again.form->isMaximized());
}

TEST(DesignerForm, TheFoldersScriptsMayUseAreKeptInTheSettings)
{
    Designer d;
    {
        pgx::KeyStore store(d.report.iniFile());
        store.writeString(QStringLiteral("Form4.TpgxDesignerForm"), QStringLiteral("FileAccess"),
                          QStringLiteral("read=%1").arg(d.dir.path()));
        store.save();
    }
    d.open();
    const QStringList entries = d.report.fileAccess().toSettings();
    EXPECT_TRUE(std::any_of(entries.cbegin(), entries.cend(), [&d](const QString &entry) {
        return entry.startsWith(QLatin1String("read="))
            && entry.endsWith(QFileInfo(d.dir.path()).fileName());
    })) << entries.join(QLatin1Char(' ')).toStdString();
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QByteArray kHeader = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n";

// An attribute no page has and a reference to no band: dropped, no error.
const QByteArray kDropping = kHeader
    + "<TpgxReport><TpgxReportPage Name=\"Page1\" Colour=\"5\">"
      "<TpgxReportTitle Name=\"ReportTitle1\" Height=\"20\" Child=\"NoSuchChild\"/>"
      "</TpgxReportPage></TpgxReport>";

const QString kDroppedMessage = QStringLiteral(
    "Left out while loading dropping.pgr:\n"
    "Page1: unknown property \"Colour\" was dropped\n"
    "ReportTitle1.Child: no object named \"NoSuchChild\"; the reference was dropped");

// However the report came to the designer, what its load dropped is said
// once, in one message, and a clean load says nothing.
TEST(DesignerForm, WhatALoadDroppedIsShownOnceInOneMessage)
{
    const struct
    {
        const char *what;
        std::function<void(Designer &d, const QString &file)> load;
    } cases[] = {
        {"opened in the window",
         [](Designer &d, const QString &file) {
             d.open();
             ASSERT_TRUE(d.form->fileCommands().openReport(file));
         }},
        {"loaded before the window opened",
         [](Designer &d, const QString &file) {
             d.report.loadFromFile(file, true);
             d.open();
         }},
        {"opened by the host",
         [](Designer &d, const QString &file) {
             TpgxDesigner host;   // current while it lives: the window's own
             host.setOnLoadReport(
                 [file](TpgxReport &report) { return report.loadFromFile(file, true); });
             d.open();
             EXPECT_TRUE(d.form->fileCommands().openReport());
             d.form.reset();
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Designer d;
        c.load(d, d.write("dropping.pgr", kDropping));
        EXPECT_EQ(d.prompts.messages, QStringList{kDroppedMessage});
        EXPECT_EQ(d.prompts.kinds, QList<UserPrompts::Kind>{UserPrompts::Kind::Information});
        EXPECT_TRUE(d.prompts.questions.isEmpty());
    }

    Designer d;
    d.open();
    ASSERT_TRUE(d.form->fileCommands().openReport(d.copyOfExample(QStringLiteral("invoice.pgr"))));
    EXPECT_TRUE(d.prompts.messages.isEmpty()) << d.prompts.messages.join('|').toStdString();
}

TEST(DesignerForm, SavingOverATemplateLoadedWithErrorsAsksFirst)
{
    Designer d;
    const QByteArray faulty = kHeader
        + "<TpgxReport><TpgxReportPage Name=\"Page1\">"
          "<TUnknownThing Name=\"X1\"/></TpgxReportPage></TpgxReport>";
    const QString file = d.write("faulty.pgr", faulty);
    d.open();
    ASSERT_TRUE(d.form->fileCommands().openReport(file));
    // The errors are shown once, by the report.
    ASSERT_EQ(d.prompts.messages.size(), 1);
    EXPECT_TRUE(d.prompts.messages[0].contains(QStringLiteral("Cannot find class TUnknownThing")));
    d.form->fileCommands().newPage();
    const QByteArray edited = saved(d.report);
    const QString question = QStringLiteral("faulty.pgr was loaded with errors; saving over it "
                                            "loses what could not be read. Save anyway?");

    // No: nothing is written and nothing changes.
    d.prompts.answers = {UserPrompts::Answer::No};
    EXPECT_FALSE(d.form->fileCommands().saveReport(false));
    EXPECT_EQ(d.prompts.questions, QStringList{question});
    EXPECT_EQ(contents(file), faulty);
    EXPECT_EQ(saved(d.report), edited);
    EXPECT_TRUE(d.form->isModified());
    EXPECT_EQ(d.report.fileName(), file);

    // Another name loses nothing: no question, there or when saved again.
    const QString copy = d.dir.filePath(QStringLiteral("copy.pgr"));
    d.prompts.fileNames = {copy};
    ASSERT_TRUE(d.form->fileCommands().saveReport(true));
    d.form->fileCommands().newPage();
    ASSERT_TRUE(d.form->fileCommands().saveReport(false));
    EXPECT_EQ(d.prompts.questions.size(), 1);
    EXPECT_TRUE(contents(copy).contains("Page3"));

    // Back over the template, through Save As: asked again; Yes saves, and
    // the file then holds what the designer has, so no further question.
    d.prompts.fileNames = {file};
    d.prompts.answers = {UserPrompts::Answer::Yes};
    ASSERT_TRUE(d.form->fileCommands().saveReport(true));
    EXPECT_EQ(d.prompts.questions, (QStringList{question, question}));
    EXPECT_TRUE(contents(file).contains("Page3"));
    d.form->fileCommands().newPage();
    ASSERT_TRUE(d.form->fileCommands().saveReport(false));
    EXPECT_EQ(d.prompts.questions.size(), 2);
}

TEST(DesignerForm, TheWindowOnTheInvoiceLooksAsItDid)
{
    Designer d;
    d.report.loadFromFile(d.copyOfExample(QStringLiteral("invoice.pgr")), true);
    d.open();
    d.form->showNormal();
    d.form->resize(1000, 700);
    QApplication::processEvents();
    const QImage image = d.form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(matchesGoldenImage(image, QStringLiteral(PGX_TEST_DATA "/designer/window.png"),
                                   {48, 0.02}));
}

}   // namespace
}   // namespace pgx::test
