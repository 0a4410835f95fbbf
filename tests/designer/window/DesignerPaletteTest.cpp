#include "designer/DesignerFormSupport.h"
#include "designer/commands/FileCommands.h"
#include "designer/commands/HelpCommand.h"

#include "designer/commands/DesignerCommands.h"
#include "designer/dialogs/EditorDialogForms.h"
#include "designer/dialogs/PageOptionsEditing.h"
#include "designer/inspector/TpgxObjectInspector.h"
#include "designer/model/DesignerModel.h"
#include "designer/workspace/TpgxDesignerWorkspace.h"
#include "report/bands/Bands.h"
#include "report/pages/TpgxDataPage.h"
#include "report/pages/TpgxReportPage.h"
#include "report/views/TpgxLineView.h"
#include "report/views/TpgxShapeView.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

#include <QtTest/QTest>

namespace pgx::test {
namespace {

using designer::DesignerCommand;
using Tool = designer::TpgxDesignerWorkspace::Tool;

TpgxPage *pageOf(TpgxReport &report, const char *className)
{
    for (TpgxComponent *c : report.objects())
        if (c->inherits(className))
            return qobject_cast<TpgxPage *>(c);
    return nullptr;
}

TEST(DesignerPalette, ThePaletteFollowsThePageShown)
{
    Designer d;
    d.open();
    const auto shown = [&d](const char *name) {
        auto *a = d.form->findChild<QAction *>(QString::fromLatin1(name));
        return a && a->isVisible();
    };
    ASSERT_TRUE(d.form->findChild<QToolButton *>(QStringLiteral("DrawCategory")));
    const struct
    {
        const char *page;
        bool memo, picture, tools;
    } rows[] = {
        {"TpgxReportPage", true, true, true},
        {"TpgxDataPage", true, false, false},   // a text object may go on the data page
        {"", false, false, false},              // the code page
    };
    for (const auto &row : rows) {
        d.form->showPage(*row.page ? pageOf(d.report, row.page) : nullptr);
        EXPECT_EQ(shown("TpgxMemoView"), row.memo) << row.page;
        EXPECT_EQ(shown("TpgxPictureView"), row.picture) << row.page;
        EXPECT_EQ(shown("SelectB"), row.tools) << row.page;
        EXPECT_EQ(shown("HandB"), row.tools) << row.page;
    }

    // A tool chosen on one page is not the tool on the next.
    d.form->showPage(pageOf(d.report, "TpgxReportPage"));
    d.form->findChild<QAction *>(QStringLiteral("HandB"))->trigger();
    EXPECT_EQ(d.form->workspace()->tool(), Tool::Hand);
    d.form->fileCommands().newPage();
    EXPECT_EQ(d.form->workspace()->tool(), Tool::Select);
    EXPECT_TRUE(d.form->findChild<QAction *>(QStringLiteral("SelectB"))->isChecked());
    d.form.reset();
}

TEST(DesignerPalette, ACategoryMenuInsertsTheChosenVariant)
{
    Designer d;
    d.open();
    auto *menu = d.form->findChild<QMenu *>(QStringLiteral("DrawMenu"));
    ASSERT_TRUE(menu);
    emit menu->aboutToShow();
    QStringList entries;
    for (QAction *a : menu->actions())
        entries << a->objectName();
    // The line, its four diagonal variants and the five shapes.
    EXPECT_EQ(entries.size(), 10) << entries.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(entries.contains("TpgxShapeView.2"));

    menu->findChild<QAction *>(QStringLiteral("TpgxShapeView.2"))->trigger();
    EXPECT_EQ(d.form->workspace()->insertion(), "TpgxShapeView");
    designer::TpgxDesignerWorkspace *workspace = d.form->workspace();
    QTest::mouseClick(workspace, Qt::LeftButton, {},
                      workspace->toWidget(QPointF(100, 100)).toPoint());
    auto *shape = qobject_cast<TpgxShapeView *>(d.form->model().selectedObjects().value(0));
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->shape(), TpgxShapeView::skEllipse) << "variant 2 is the ellipse";

    // The model hands the variant to the class: a diagonal line with arrows
    // at both ends.
    auto *line = qobject_cast<TpgxLineView *>(
        d.form->model().insertObject(QStringLiteral("TpgxLineView"), QRectF(10, 10, 50, 50), 4));
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->diagonal());
    EXPECT_TRUE(line->arrowStart() && line->arrowEnd());
    d.form.reset();
}

// Menus answered by the test: the object names of what was offered, and
// the item to choose.
struct MenuAnswers
{
    QStringList offered;   // the window's commands
    int editorItems = 0;   // the selected object's own editor items (no names)
    QString defaultItem;
    QString choose;
    explicit MenuAnswers(ScriptedPrompts &prompts)
    {
        prompts.onMenu = [this](QMenu &menu, const QPoint &) -> QAction * {
            offered.clear();
            editorItems = 0;
            QAction *chosen = nullptr;
            for (QAction *a : menu.actions()) {
                if (a->isSeparator())
                    continue;
                if (a->objectName().isEmpty())
                    ++editorItems;
                else
                    offered << a->objectName();
                if (a->objectName() == choose)
                    chosen = a;
            }
            defaultItem = menu.defaultAction() ? menu.defaultAction()->objectName() : QString();
            return chosen;
        };
    }
};

TEST(DesignerPalette, PageAndTabMenus)
{
    Designer d;
    d.open();
    designer::DesignerModel &model = d.form->model();
    auto *band = qobject_cast<TpgxBand *>(
        model.insertObject(QStringLiteral("TpgxMasterData"), QRectF(0, 100, 700, 40)));
    ASSERT_TRUE(band);
    const QByteArray before = saved(d.report);

    MenuAnswers menus(d.prompts);
    menus.choose = QStringLiteral("AddChildBandMI");
    emit d.form->workspace()->pageMenuRequested(QPoint());
    EXPECT_EQ(menus.offered,
              (QStringList{"EditCmd", "AddChildBandMI", "CutCmd", "CopyCmd", "PasteCmd",
                           "DeleteCmd", "SelectAllCmd", "BringToFrontCmd", "SendToBackCmd"}));
    EXPECT_EQ(menus.defaultItem, "EditCmd");
    EXPECT_GT(menus.editorItems, 0) << "the band's editor items between them";
    TpgxChild *child = band->child();
    ASSERT_TRUE(child) << "the band's child";
    EXPECT_GT(child->top(), band->top());
    model.undo();
    EXPECT_EQ(saved(d.report), before) << "the child and its link were one step";

    // No child band for the page itself.
    model.select({model.page()});
    emit d.form->workspace()->pageMenuRequested(QPoint());
    EXPECT_FALSE(menus.offered.contains("AddChildBandMI"));

    const int pages = d.form->pageTabs()->count();
    menus.choose = QStringLiteral("NewPageCmd");
    emit d.form->pageTabs()->customContextMenuRequested(QPoint());
    EXPECT_EQ(menus.offered,
              (QStringList{"NewPageCmd", "NewDialogCmd", "DeletePageCmd", "PageSettingsCmd"}));
    EXPECT_EQ(d.form->pageTabs()->count(), pages + 1);
    d.form.reset();
}

TEST(DesignerPalette, KeysAndCommandsOfTheWindow)
{
    Designer d;
    d.open();
    d.form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.form.get()));
    designer::DesignerModel &model = d.form->model();

    // On the data page a key typed while the tabs have the focus is the
    // workspace's: Delete removes the selected object.
    d.form->showPage(pageOf(d.report, "TpgxDataPage"));
    TpgxComponent *memo
        = model.insertObject(QStringLiteral("TpgxMemoView"), QRectF(10, 10, 80, 20));
    ASSERT_TRUE(memo);
    const QString name = memo->name();
    d.form->pageTabs()->setFocus();
    QTest::keyClick(d.form->pageTabs(), Qt::Key_Delete);
    EXPECT_FALSE(d.report.findObject(name)) << "forwarded to the workspace";

    // On a report page the tabs keep their keys.
    d.form->showPage(pageOf(d.report, "TpgxReportPage"));
    memo = model.insertObject(QStringLiteral("TpgxMemoView"), QRectF(10, 10, 80, 20));
    d.form->pageTabs()->setFocus();
    QTest::keyClick(d.form->pageTabs(), Qt::Key_Delete);
    EXPECT_TRUE(d.report.findObject(memo->name()));

    // Ctrl+E: the code page; F1 there: the script's help page.
    QStringList helpPages;
    designer::HelpCommand::setOpener(
        [&helpPages](const QString &location) { helpPages << QFileInfo(location).fileName(); });
    QTest::keyClick(d.form.get(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(d.form->currentPage(), nullptr);
    QTest::keyClick(d.form.get(), Qt::Key_F1);
    d.form->showPage(pageOf(d.report, "TpgxReportPage"));
    d.form->action(DesignerCommand::HelpContents)->trigger();
    EXPECT_EQ(helpPages, (QStringList{"Script.htm", "Designer.htm"}));
    designer::HelpCommand::setOpener({});

    // F11 hides and shows the inspector; the Toolbars menu ticks what shows.
    auto *inspector = d.form->findChild<QDockWidget *>(QStringLiteral("TpgxObjectInspector"));
    ASSERT_TRUE(inspector && inspector->isVisible());
    QTest::keyClick(d.form.get(), Qt::Key_F11);
    EXPECT_FALSE(inspector->isVisible());
    auto *toolbars = d.form->findChild<QMenu *>(QStringLiteral("ToolbarsMI"));
    ASSERT_TRUE(toolbars);
    emit toolbars->aboutToShow();
    EXPECT_FALSE(
        toolbars->findChild<QAction *>(QStringLiteral("TpgxObjectInspectorMI"))->isChecked());
    EXPECT_TRUE(toolbars->findChild<QAction *>(QStringLiteral("StandardTBMI"))->isChecked());
    EXPECT_FALSE(toolbars->findChild<QAction *>(QStringLiteral("TpgxDataTreeFormMI"))->isEnabled())
        << "the data tree is not there yet";
    toolbars->findChild<QAction *>(QStringLiteral("StandardTBMI"))->trigger();
    EXPECT_FALSE(d.form->toolBar(QStringLiteral("StandardTB"))->isVisible());

    // Commands of parts still to come stay disabled and say why.
    for (DesignerCommand c : {DesignerCommand::Variables, DesignerCommand::NewItem,
                              DesignerCommand::RunScript, DesignerCommand::ReportOptions}) {
        EXPECT_FALSE(d.form->action(c)->isEnabled()) << d.form->action(c)->text().toStdString();
        EXPECT_TRUE(d.form->action(c)->toolTip().contains("comes with"));
    }
    d.form.reset();
}

// File > Page Settings... opens the page's dialog, as a double click on the
// empty page does; OK is one step that Undo takes back.
TEST(DesignerPalette, PageSettingsOpensThePagesDialog)
{
    Designer d;
    int asked = 0;
    d.prompts.onDialog = [&asked](QDialog &dialog) {
        auto *page = qobject_cast<designer::PageEditorDialog *>(&dialog);
        if (!page)
            return int(QDialog::Rejected);
        ++asked;
        page->editing().setOrientation(TpgxReportPage::poLandscape);
        return int(QDialog::Accepted);
    };
    d.open();
    auto *page = qobject_cast<TpgxReportPage *>(pageOf(d.report, "TpgxReportPage"));
    ASSERT_TRUE(page);
    QAction *settings = d.form->action(DesignerCommand::PageSettings);
    EXPECT_TRUE(settings->isEnabled());
    settings->trigger();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(page->orientation(), TpgxReportPage::poLandscape);
    EXPECT_TRUE(d.form->isModified());
    d.form->action(DesignerCommand::Undo)->trigger();
    // Undo replaced the report's objects: the page as it is now.
    page = qobject_cast<TpgxReportPage *>(pageOf(d.report, "TpgxReportPage"));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->orientation(), TpgxReportPage::poPortrait);

    // Not on the data page, which has no paper.
    d.form->showPage(pageOf(d.report, "TpgxDataPage"));
    EXPECT_FALSE(settings->isEnabled());
    d.form.reset();
}

TEST(DesignerPalette, ScriptFilesAndGuides)
{
    Designer d;
    d.report.setScriptLanguage(QStringLiteral("PascalScript"));
    d.report.setScriptText({QStringLiteral("begin"), QStringLiteral("end.")});
    d.open();

    // Saved with the language's extension; read back into the code.
    d.prompts.fileNames = {d.dir.filePath(QStringLiteral("main"))};
    d.form->action(DesignerCommand::SaveScript)->trigger();
    QFile written(d.dir.filePath(QStringLiteral("main.pas")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "begin\nend.");

    const QString other = d.write("other.pas", "begin\r\n  ShowMessage('hi');\r\nend.");
    d.form->markModified(false);
    d.prompts.fileNames = {other};
    d.form->action(DesignerCommand::OpenScript)->trigger();
    EXPECT_EQ(d.form->codeEditor()->toPlainText(), "begin\n  ShowMessage('hi');\nend.");
    EXPECT_EQ(d.report.scriptText().value(1), "  ShowMessage('hi');");
    EXPECT_TRUE(d.form->isModified());

    // Delete Guides clears the page's guides as one step.
    auto *page = qobject_cast<TpgxReportPage *>(pageOf(d.report, "TpgxReportPage"));
    d.form->showPage(page);
    d.form->model().setProperty(page, "HGuides", QStringList{QStringLiteral("40")});
    d.form->model().setProperty(page, "VGuides", QStringList{QStringLiteral("80")});
    d.form->action(DesignerCommand::DeleteGuides)->trigger();
    EXPECT_TRUE(page->hGuides().isEmpty() && page->vGuides().isEmpty());
    d.form->model().undo();
    page = qobject_cast<TpgxReportPage *>(pageOf(d.report, "TpgxReportPage"));
    EXPECT_EQ(page->hGuides(), QStringList{"40"});
    EXPECT_EQ(page->vGuides(), QStringList{"80"});
    d.form.reset();
}

}   // namespace
}   // namespace pgx::test
