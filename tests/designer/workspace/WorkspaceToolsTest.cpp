// The workspace's guides and text tools driven through the real widget.

#include "designer/DesignerTestSupport.h"

#include "designer/workspace/DataTreeDrop.h"
#include "designer/workspace/TInplaceMemo.h"
#include "designer/workspace/TpgxDesignerWorkspace.h"
#include "designer/workspace/TpgxPopupForm.h"
#include "designer/workspace/TpgxRuler.h"
#include "report/pages/TpgxReportPage.h"

#include <QtCore/QMimeData>
#include <QtGui/QDragEnterEvent>
#include <QtTest/QTest>

namespace pgx::test {
namespace {

using designer::TpgxDesignerWorkspace;

struct ToolsWorkspace : DataReport
{
    std::unique_ptr<TpgxDesignerWorkspace> workspace;

    ToolsWorkspace()
    {
        workspace = std::make_unique<TpgxDesignerWorkspace>(*model);
        workspace->show();
    }
    QPoint at(QPointF pagePoint) const { return workspace->toWidget(pagePoint).toPoint(); }
    QPoint at(const TpgxComponent &object, QPointF inside = {5, 5}) const
    {
        return at(QPointF(object.absLeft(), object.absTop()) + inside);
    }
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers keys = {})
    {
        QTest::mouseMove(workspace.get(), from);
        QTest::mousePress(workspace.get(), Qt::LeftButton, keys, from);
        QTest::mouseMove(workspace.get(), (from + to) / 2);
        QTest::mouseMove(workspace.get(), to);
        QTest::mouseRelease(workspace.get(), Qt::LeftButton, keys, to);
    }
};

TEST(WorkspaceGuides, AGuideLetGoNearTheEdgeIsRemovedAndElsewhereMovesInGridSteps)
{
    ToolsWorkspace w;
    w.r.page->setVGuides({QStringLiteral("200")});
    // Taken within 5 units, moved 2.4 cm: it moves 2 whole steps.
    w.drag(w.at(QPointF(203, 300)), w.at(QPointF(203 + 2.4 * kTestCm, 300)));
    ASSERT_EQ(w.r.page->vGuides().size(), 1);
    EXPECT_NEAR(w.r.page->vGuides().first().toDouble(), 200 + 2 * kTestCm, 1e-6);
    EXPECT_TRUE(w.model->canUndo());
    // Let go 2 units from the left edge: gone.
    const double at = w.r.page->vGuides().first().toDouble();
    w.model->setGrid([&] {
        auto grid = w.model->grid();
        grid.align = false;
        return grid;
    }());
    w.drag(w.at(QPointF(at, 300)), w.at(QPointF(2, 300)));
    EXPECT_TRUE(w.r.page->vGuides().isEmpty());
}

TEST(WorkspaceGuides, AGuideDraggedFromTheTopRulerIsMadeWhereItIsLetGo)
{
    ToolsWorkspace w;
    TpgxRuler top(Qt::Horizontal), left(Qt::Vertical);
    w.workspace->attachRulers(&top, &left);
    const QPoint onPage = w.workspace->mapToGlobal(w.at(QPointF(100, 3.5 * kTestCm)));
    emit top.guideDragged(onPage);
    emit top.guideDropped(onPage);
    // Cut to whole steps of the 1 cm grid.
    EXPECT_EQ(w.r.page->hGuides(), QStringList{QStringLiteral("113.3859")});
    // Dropped back off the page, nothing is made.
    emit left.guideDragged(onPage);
    emit left.guideDropped(w.workspace->mapToGlobal(QPoint(-50, -50)));
    EXPECT_TRUE(w.r.page->vGuides().isEmpty());
}

TEST(WorkspaceGuides, AMovedObjectIsPulledOntoANearGuide)
{
    ToolsWorkspace w;
    w.model->setGrid([&] {
        auto grid = w.model->grid();
        grid.align = false;
        return grid;
    }());
    const double right = w.memo->absLeft() + w.memo->width();
    w.r.page->setVGuides({QString::number(right + 25, 'f', 8)});
    // 21 units to the right leaves the right edge 4 short of the guide.
    w.drag(w.at(*w.memo), w.at(*w.memo) + QPoint(21, 0));
    EXPECT_NEAR(w.memo->absLeft() + w.memo->width(), right + 25, 1e-4);
    // Without guides shown it moves by what was dragged.
    w.workspace->setShowGuides(false);
    const double left = w.memo->left();
    w.drag(w.at(*w.memo), w.at(*w.memo) + QPoint(10, 0));
    EXPECT_NEAR(w.memo->left(), left + 10, 1e-6);
}

TEST(WorkspaceTextTools, AltClickTypesOnThePageAndAClickElsewhereKeepsIt)
{
    ToolsWorkspace w;
    const QPoint on = w.at(*w.memo);
    QTest::mouseMove(w.workspace.get(), on);
    QMouseEvent hover(QEvent::MouseMove, on, w.workspace->mapToGlobal(on), Qt::NoButton,
                      Qt::NoButton, Qt::AltModifier);
    QApplication::sendEvent(w.workspace.get(), &hover);
    QTest::mouseClick(w.workspace.get(), Qt::LeftButton, Qt::AltModifier, on);
    TInplaceMemo *editor = w.workspace->inplaceEditor();
    ASSERT_TRUE(editor && editor->isOpen());
    QTest::keyClicks(editor, QStringLiteral("Total"));
    QTest::mouseClick(w.workspace.get(), Qt::LeftButton, {}, w.at(QPointF(600, 900)));
    EXPECT_FALSE(editor->isOpen());
    auto *memo = w.find<TpgxMemoView>(QStringLiteral("Memo1"));
    ASSERT_TRUE(memo);
    EXPECT_EQ(memo->text(), QStringLiteral("Total\r\n"));   // text objects keep line ends
    w.model->undo();
    EXPECT_EQ(w.find<TpgxMemoView>(QStringLiteral("Memo1"))->text(), QString());
}

TEST(WorkspaceTextTools, TheEditTextToolMakesATextObjectAndOpensTheEditor)
{
    ToolsWorkspace w;
    w.workspace->setTool(TpgxDesignerWorkspace::Tool::EditText);
    w.drag(w.at(QPointF(3.2 * kTestCm, 200)), w.at(QPointF(7.5 * kTestCm, 230)));
    auto *made = qobject_cast<TpgxMemoView *>(w.model->selectedObjects().value(0));
    ASSERT_TRUE(made);
    EXPECT_NE(made, w.memo);
    EXPECT_NEAR(made->width(), 4 * kTestCm, 1e-6);   // cut to the grid
    ASSERT_TRUE(w.workspace->inplaceEditor()->isOpen());
    EXPECT_EQ(w.workspace->inplaceEditor()->memo(), made);
}

TEST(WorkspaceTextTools, TheFieldButtonOpensTheBandsFields)
{
    ToolsWorkspace w;
    // Over the memo, then on its button in the top-right corner.
    QTest::mouseMove(w.workspace.get(), w.at(*w.memo));
    const QPoint button = w.at(*w.memo, QPointF(w.memo->width() - 4, 4));
    QTest::mouseClick(w.workspace.get(), Qt::LeftButton, {}, button);
    auto *popup = w.workspace->findChild<TpgxPopupForm *>();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->isVisible());
    emit popup->fieldChosen(QStringLiteral("City"));
    auto *memo = w.find<TpgxMemoView>(QStringLiteral("Memo1"));
    EXPECT_EQ(memo->property("DataField").toString(), QStringLiteral("City"));
    EXPECT_EQ(memo->property("DataSetName").toString(), QStringLiteral("Customers"));
}

TEST(WorkspaceTextTools, AFieldDroppedFromTheDataTreeBecomesABoundTextObject)
{
    ToolsWorkspace w;
    const auto mime = designer::dataTreeMimeData({QStringLiteral("<Customers.\"City\">")});
    const QPointF at = w.at(QPointF(8 * kTestCm, 50));
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, mime.get(), Qt::LeftButton, {});
    QApplication::sendEvent(w.workspace.get(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, mime.get(), Qt::LeftButton, {});
    QApplication::sendEvent(w.workspace.get(), &move);
    QDropEvent drop(at, Qt::CopyAction, mime.get(), Qt::LeftButton, {});
    QApplication::sendEvent(w.workspace.get(), &drop);
    auto *made = qobject_cast<TpgxMemoView *>(w.model->selectedObjects().value(0));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->name(), QStringLiteral("CustomersCity"));   // what of the text is a name
    EXPECT_EQ(made->property("DataField").toString(), QStringLiteral("City"));
    EXPECT_EQ(made->parentComponent(), w.r.band);
    // A plain text from another program is not taken.
    QMimeData text;
    text.setText(QStringLiteral("hello"));
    QDragEnterEvent other(at.toPoint(), Qt::CopyAction, &text, Qt::LeftButton, {});
    QApplication::sendEvent(w.workspace.get(), &other);
    EXPECT_FALSE(other.isAccepted());
}

}   // namespace
}   // namespace pgx::test
