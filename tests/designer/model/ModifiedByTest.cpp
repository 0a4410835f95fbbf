// Every view but the one that made a change refreshes after it.

#include "designer/DesignerFormSupport.h"

#include "designer/form/WindowLayout.h"
#include "designer/model/DesignerModel.h"
#include "report/pages/TpgxReportPage.h"

namespace pgx::test {
namespace {

using designer::DesignerModel;

// A view that counts its refreshes.
struct View
{
    QObject object;
    int refreshes = 0;
    View(DesignerModel &model, const QString &name)
    {
        object.setObjectName(name);
        model.connectView(&object, [this] { ++refreshes; });
    }
};

TEST(ModifiedBy, EveryViewButTheOneThatMadeTheChangeRefreshes)
{
    DataReport r;
    DesignerModel &model = *r.model;
    View workspace(model, QStringLiteral("workspace")),
        inspector(model, QStringLiteral("inspector"));
    QList<QObject *> senders;
    QObject::connect(&model, &DesignerModel::changedBy, &workspace.object,
                     [&senders](QObject *view) { senders << view; });

    {
        const DesignerModel::ModifiedBy by(model, &inspector.object);
        model.setProperty(r.memo, "Left", 50.0);
        EXPECT_EQ(model.modifiedBy(), &inspector.object);
    }
    EXPECT_EQ(model.modifiedBy(), nullptr);   // forgotten when the change is done
    EXPECT_EQ(workspace.refreshes, 1);
    EXPECT_EQ(inspector.refreshes, 0);

    // Nobody said: everybody refreshes.
    model.setProperty(r.find(QStringLiteral("Memo1")), "Left", 60.0);
    EXPECT_EQ(workspace.refreshes, 2);
    EXPECT_EQ(inspector.refreshes, 1);

    // The outermost view counts, and a batch is one change.
    {
        const DesignerModel::ModifiedBy outer(model, &workspace.object);
        const DesignerModel::ModifiedBy inner(model, &inspector.object);
        DesignerModel::Batch batch(model);
        model.setProperty(r.find(QStringLiteral("Memo1")), "Left", 70.0);
        model.setProperty(r.find(QStringLiteral("Memo1")), "Top", 2.0);
    }
    EXPECT_EQ(workspace.refreshes, 2);
    EXPECT_EQ(inspector.refreshes, 2);
    EXPECT_EQ(senders, (QList<QObject *>{&inspector.object, nullptr, &workspace.object}));
}

TEST(ModifiedBy, AViewGoneIsNoLongerCalled)
{
    DataReport r;
    auto view = std::make_unique<View>(*r.model, QStringLiteral("tree"));
    int *count = &view->refreshes;
    r.model->setProperty(r.memo, "Left", 50.0);
    EXPECT_EQ(*count, 1);
    view.reset();
    r.model->setProperty(r.find(QStringLiteral("Memo1")), "Left",
                         55.0);   // no call into the dead view
}

TEST(ModifiedBy, ThePageRenamedInTheInspectorRenamesItsTab)
{
    Designer d;
    d.open();
    QObject inspector;
    inspector.setObjectName(designer::layout::kObjectInspector);
    TpgxPage *page = d.form->currentPage();
    ASSERT_TRUE(page);
    d.form->model().select({page});
    {
        const DesignerModel::ModifiedBy by(d.form->model(), &inspector);
        d.form->model().setProperty(page, "Name", QStringLiteral("Invoice"));
    }
    EXPECT_EQ(d.tabs(), (QStringList{"Code", "Data", "Invoice"}));
    EXPECT_EQ(d.form->currentPage(), page);

    // Any other view leaves the tabs to the next rebuild.
    QObject other;
    {
        const DesignerModel::ModifiedBy by(d.form->model(), &other);
        d.form->model().setProperty(d.form->currentPage(), "Name", QStringLiteral("Other"));
    }
    EXPECT_EQ(d.tabs(), (QStringList{"Code", "Data", "Invoice"}));
}

}   // namespace
}   // namespace pgx::test
