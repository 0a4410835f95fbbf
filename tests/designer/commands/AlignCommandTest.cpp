#include "designer/DesignerTestSupport.h"

#include "designer/commands/AlignCommand.h"
#include "report/bands/Bands.h"

#include <QtTest/QSignalSpy>

namespace pgx::designer {
namespace {

using test::DataReport;

// On Band1 (top 20, 700 wide, 300 high): the reference R, then A and B.
struct AlignReport : DataReport
{
    TpgxMemoView *ref = nullptr;
    TpgxMemoView *a = nullptr;
    TpgxMemoView *b = nullptr;

    AlignReport()
    {
        delete memo;
        memo = nullptr;
        ref = make("R", {10, 5, 50, 20});
        a = make("A", {30, 40, 20, 10});
        b = make("B", {100, 0, 40, 30});
        model->reload();
    }
    TpgxMemoView *make(const char *name, const QRectF &bounds)
    {
        auto *m = new TpgxMemoView(r.band);
        m->setName(QString::fromLatin1(name));
        m->setBounds(bounds.left(), bounds.top(), bounds.width(), bounds.height());
        return m;
    }
    static QRectF boundsOf(const TpgxComponent *o)
    {
        return {o->left(), o->top(), o->width(), o->height()};
    }
};

// R (10, 5, 50 x 20) is the reference; A (30, 40, 20 x 10) follows it; B
// (100, 0, 40 x 30) has rfDontMove and rfDontSize and stays.
TEST(AlignCommand, EachButtonMovesTheOthersToTheReference)
{
    struct Row
    {
        AlignKind kind;
        QRectF a;
        const char *why;
    };
    const Row rows[] = {
        {AlignKind::Lefts, {10, 40, 20, 10}, "left := 10"},
        {AlignKind::HorzCenters, {25, 40, 20, 10}, "10 + 50/2 - 20/2"},
        {AlignKind::Rights, {40, 40, 20, 10}, "10 + 50 - 20"},
        {AlignKind::Tops, {30, 5, 20, 10}, "same band: the reference's top"},
        {AlignKind::VertCenters, {30, 10, 20, 10}, "5 + 20/2 - 10/2"},
        {AlignKind::Bottoms, {30, 15, 20, 10}, "5 + 20 - 10"},
        {AlignKind::SameWidth, {30, 40, 50, 10}, "the reference's width"},
        {AlignKind::SameHeight, {30, 40, 20, 20}, "the reference's height"},
    };
    for (const Row &row : rows) {
        AlignReport f;
        f.b->setRestrictions(TpgxComponent::rfDontMove | TpgxComponent::rfDontSize);
        f.model->select({f.ref, f.a, f.b});
        QSignalSpy modified(f.model.get(), &DesignerModel::modified);
        EXPECT_TRUE(align(*f.model, row.kind, {}));
        EXPECT_EQ(modified.count(), 1) << row.why;
        test::expectNear(AlignReport::boundsOf(f.a), row.a, row.why);
        test::expectNear(AlignReport::boundsOf(f.b), {100, 0, 40, 30}, row.why);
        test::expectNear(AlignReport::boundsOf(f.ref), {10, 5, 50, 20}, row.why);
    }
}

TEST(AlignCommand, AlignTopsLinesUpAcrossBands)
{
    AlignReport f;
    // A second band below Band1 (20 .. 320) with C at 3 in it.
    auto *band2 = new TpgxMasterData(f.r.page);
    band2->setName(QStringLiteral("Band2"));
    band2->setBounds(0, 400, 700, 100);
    auto *c = new TpgxMemoView(band2);
    c->setName(QStringLiteral("C"));
    c->setBounds(10, 3, 20, 10);
    const double refAbsTop = f.ref->absTop();
    const QHash<TpgxComponent *, QRectF> bounds = alignedBounds(AlignKind::Tops, {f.ref, c}, {});
    ASSERT_TRUE(bounds.contains(c));
    // C's top on the page comes to R's, above its own band.
    EXPECT_NEAR(bounds[c].top() + band2->absTop(), refAbsTop, 1e-9);
}

TEST(AlignCommand, AlignNeedsTwoAndSpacingThree)
{
    AlignReport f;
    EXPECT_TRUE(alignedBounds(AlignKind::Lefts, {f.ref}, {}).isEmpty());
    EXPECT_TRUE(alignedBounds(AlignKind::SpaceHorz, {f.ref, f.a}, {}).isEmpty());
    EXPECT_EQ(alignMinimum(AlignKind::CenterHorz), 1);
}

TEST(AlignCommand, SpacingOrdersByPositionAsNumbers)
{
    struct Row
    {
        double lefts[3];   // in selection order
        double expected[3];
        const char *why;
    };
    const Row rows[] = {
        {{0, 10, 100}, {0, 50, 100}, "step (100 - 0) / 2 after the first"},
        {{100, 10, 0}, {100, 50, 0}, "selection order does not matter"},
        // As text "-005" sorts before "-020": -5 would be taken as the first.
        {{-5, -20, 40}, {10, -20, 40}, "negative positions"},
        // As text "10000" sorts before "9999" when padded to four digits.
        {{10000, 9999, 0}, {10000, 5000, 0}, "positions of five digits"},
    };
    for (const Row &row : rows) {
        AlignReport f;
        TpgxMemoView *objects[] = {f.ref, f.a, f.b};
        for (int i = 0; i < 3; ++i)
            objects[i]->setLeft(row.lefts[i]);
        f.model->select({f.ref, f.a, f.b});
        align(*f.model, AlignKind::SpaceHorz, {});
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(objects[i]->left(), row.expected[i], 1e-9) << row.why << " #" << i;
    }
}

TEST(AlignCommand, SpacingVerticallyLeavesAFixedObjectAndStepsFromIt)
{
    AlignReport f;
    TpgxMemoView *d = f.make("D", {0, 30, 10, 10});
    f.ref->setTop(0);
    f.a->setTop(10);   // fixed
    f.b->setTop(90);
    f.a->setRestrictions(TpgxComponent::rfDontMove);
    const auto bounds = alignedBounds(AlignKind::SpaceVert, {f.ref, f.a, d, f.b}, {});
    EXPECT_FALSE(bounds.contains(f.a));
    // Step 30: A stays at 10, D goes to 10 + 30.
    EXPECT_NEAR(bounds.value(d).top(), 40, 1e-9);
}

TEST(AlignCommand, CentringUsesTheBandOrTheArea)
{
    AlignReport f;
    auto bounds = alignedBounds(AlignKind::CenterHorz, {f.a}, {});
    EXPECT_NEAR(bounds.value(f.a).left(), (700 - 20) / 2.0, 1e-9);
    bounds = alignedBounds(AlignKind::CenterVert, {f.a}, {});
    EXPECT_NEAR(bounds.value(f.a).top(), (300 - 10) / 2.0, 1e-9);
    // The band itself is no view; a fixed view stays.
    f.a->setRestrictions(TpgxComponent::rfDontMove);
    EXPECT_TRUE(alignedBounds(AlignKind::CenterHorz, {f.a, f.r.band}, {}).isEmpty());
    // On the page itself, the area (the workspace at scale 1) counts.
    auto *loose = new TpgxMemoView(f.r.page);
    loose->setBounds(0, 600, 100, 10);
    bounds = alignedBounds(AlignKind::CenterHorz, {loose}, QSizeF(900, 1200));
    EXPECT_NEAR(bounds.value(loose).left(), 400, 1e-9);
}

TEST(AlignCommand, FitToGridRoundsAndKeepsSizesAboveZero)
{
    struct Row
    {
        QRectF in;
        QRectF out;
        const char *why;
    };
    const Row rows[] = {
        {{12, 18, 4, 30}, {10, 20, 10, 30}, "0.4 steps wide becomes one step"},
        {{16, 24, 26, 14}, {20, 20, 30, 10}, "nearest multiple each way"},
        {{-6, 0, 0, 0}, {-10, 0, 10, 10}, "nothing becomes a step"},
    };
    for (const Row &row : rows)
        test::expectNear(fittedToGrid(row.in, 10, 10), row.out, row.why);

    AlignReport f;   // grid of 1 cm
    f.a->setBounds(test::kTestCm * 1.3, test::kTestCm * 2.6, test::kTestCm * 0.4, test::kTestCm);
    f.model->select({f.a});
    EXPECT_TRUE(fitToGrid(*f.model));
    test::expectNear(AlignReport::boundsOf(f.a),
                     {test::kTestCm, 3 * test::kTestCm, test::kTestCm, test::kTestCm}, "model");
    EXPECT_FALSE(fitToGrid(*f.model)) << "already on the grid: no step";
}

TEST(AlignCommand, ZOrderAndSelectAll)
{
    AlignReport f;
    f.model->select({f.ref});
    EXPECT_TRUE(bringToFront(*f.model));
    EXPECT_EQ(f.r.band->objects().last(), f.find("R"));
    f.model->select({f.find("B")});
    EXPECT_TRUE(sendToBack(*f.model));
    EXPECT_EQ(f.r.band->objects().first(), f.find("B"));
    f.find("A")->setRestrictions(TpgxComponent::rfDontMove);
    f.model->select({f.find("A")});
    EXPECT_FALSE(sendToBack(*f.model));

    // An object on the band: the band's objects; the page: every view.
    auto *loose = new TpgxMemoView(f.r.page);
    loose->setName(QStringLiteral("Loose"));
    f.model->select({f.find("A")});
    EXPECT_EQ(selectAllScope(*f.model).size(), 3);
    f.model->select({});
    const auto all = selectAllScope(*f.model);
    EXPECT_EQ(all.size(), 4);
    EXPECT_FALSE(all.contains(f.r.band));
}

}   // namespace
}   // namespace pgx::designer
