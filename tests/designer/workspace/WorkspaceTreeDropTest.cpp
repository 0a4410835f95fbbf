#include "designer/DesignerTestSupport.h"

#include "designer/workspace/DataTreeDrop.h"
#include "report/pages/TpgxDataPage.h"

#include <QtCore/QMimeData>

#include <gtest/gtest.h>

namespace pgx::test {
namespace {

using namespace pgx::designer;

// --- the rules ----------------------------------------------------------------

TEST(DataTreeDrop, NamesComeFromTheDragTextWhenEnoughOfItIsAName)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("<Customers.\"Name\">"), QStringLiteral("CustomersName")},
        {QStringLiteral("<Customers.\"Company Name\">"), QStringLiteral("CustomersCompanyName")},
        // 10 of 15 characters: exactly two thirds is enough.
        {QStringLiteral("<Orders.\"Qty9\">"), QStringLiteral("OrdersQty9")},
        {QStringLiteral("9Total_Amount"), QStringLiteral("Total_Amount")},   // no digit first
        {QStringLiteral("<2024.\"Sales\">"), QString()},   // the year goes, too little is left
        {QStringLiteral("<Page#>"), QString()},
        {QStringLiteral("Copy(,,)"), QString()},
        {QStringLiteral("<Kunden.\"Straße\">"), QStringLiteral("KundenStraße")},
        {QString(), QString()},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(objectNameFromDragText(text), expected) << text.toStdString();
}

TEST(DataTreeDrop, DragTextsResolveThroughTheDataSetList)
{
    DataReport d;
    auto *unlisted = new TpgxUserDataSet(d.find(QStringLiteral("Data")));
    unlisted->setName(QStringLiteral("Orders"));
    unlisted->setFields({QStringLiteral("Qty")});
    struct Case
    {
        QString text;
        TpgxDataSet *dataSet;
        QString field;
    };
    const Case cases[] = {
        {QStringLiteral("<Customers.\"Name\">"), d.customers, QStringLiteral("Name")},
        {QStringLiteral("<customers.\"Company Name\">"), d.customers,
         QStringLiteral("Company Name")},
        {QStringLiteral("<Customers.\"\">"), nullptr, QString()},   // no field
        {QStringLiteral("<Orders.\"Qty\">"), nullptr, QString()},   // not in the list
        {QStringLiteral("<Page#>"), nullptr, QString()},
        {QStringLiteral("Customers.\"Name\""), nullptr, QString()},   // outer characters go
        {QStringLiteral("<"), nullptr, QString()},
    };
    for (const Case &c : cases) {
        const DragField got = resolveDragText(d.r.report, c.text);
        EXPECT_EQ(got.dataSet, c.dataSet) << c.text.toStdString();
        EXPECT_EQ(got.field, c.field) << c.text.toStdString();
    }
    EXPECT_EQ(dragDisplayWidth(d.r.report, QStringLiteral("<Customers.\"Name\">")), 10);
    EXPECT_EQ(dragDisplayWidth(d.r.report, QStringLiteral("<Page#>")), 0);
}

TEST(DataTreeDrop, TheHoveringRectangleFollowsThePointerInGridSteps)
{
    constexpr double cm = kTestCm;
    struct Case
    {
        const char *what;
        int displayWidth;
        double gridStep;
        double scale;
        QRectF expected;
    };
    const Case cases[] = {
        {"10 characters: 80 pixels, two steps", 10, cm, 1, {192, 92, 2 * cm, 18.9}},
        {"unknown width: as 10", 0, cm, 1, {192, 92, 2 * cm, 18.9}},
        {"no wider than 100 characters", 500, cm, 1, {192, 92, 21 * cm, 18.9}},
        {"never narrower than a step", 1, cm, 1, {192, 92, cm, 18.9}},
        {"8 screen pixels at 200 %", 10, cm, 2, {196, 96, 2 * cm, 18.9}},
        {"no grid", 10, 0, 1, {192, 92, 80, 18.9}},
    };
    for (const Case &c : cases)
        expectNear(dataTreeInsertionRect({200, 100}, c.displayWidth, c.gridStep, 18.9, c.scale),
                   c.expected, c.what);
}

TEST(DataTreeDrop, TheDragTravelsInOurOwnFormat)
{
    const DataTreeDrag drag{QStringLiteral("<Customers.\"Name\">"), true, false, true};
    const std::unique_ptr<QMimeData> mime = dataTreeMimeData(drag);
    EXPECT_EQ(dataTreeDragOf(mime.get()), drag);
    EXPECT_EQ(mime->text(), drag.text);

    struct Case
    {
        const char *what;
        QByteArray payload;
        std::optional<DataTreeDrag> expected;
    };
    const Case cases[] = {
        {"not JSON", "<Customers.\"Name\">", std::nullopt},
        {"no object", "[1, 2]", std::nullopt},
        {"a text that is no string", R"({"text": 5})", std::nullopt},
        {"options left out", R"({"text": "<Page#>"})",
         DataTreeDrag{QStringLiteral("<Page#>"), true, true, false}},
        {"far too large", QByteArray(R"({"text": ")") + QByteArray(100000, 'a') + "\"}",
         std::nullopt},
    };
    for (const Case &c : cases) {
        QMimeData foreign;
        foreign.setData(QLatin1String(kDataTreeMimeType), c.payload);
        EXPECT_EQ(dataTreeDragOf(&foreign), c.expected) << c.what;
    }
    QMimeData plain;
    plain.setText(QStringLiteral("<Customers.\"Name\">"));
    EXPECT_EQ(dataTreeDragOf(&plain), std::nullopt);   // text from another program
    EXPECT_EQ(dataTreeDragOf(nullptr), std::nullopt);
}

TEST(DataTreeDrop, OnlyReportPagesTakeTheDropAndOnlyWhenInsertingIsAllowed)
{
    ViewReport r;
    const TpgxPage *dataPage
        = qobject_cast<TpgxPage *>(r.report.findObject(QStringLiteral("Data")));
    const DataTreeDrag field{QStringLiteral("<Customers.\"Name\">")};
    struct Case
    {
        const char *what;
        QString text;
        const TpgxPage *page;
        bool mayInsert;
        bool expected;
    };
    const Case cases[] = {
        {"a report page", field.text, r.page, true, true},
        {"an empty text", QString(), r.page, true, false},
        {"inserting restricted", field.text, r.page, false, false},
        {"the data page", field.text, dataPage, true, false},
        {"no page", field.text, nullptr, true, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(acceptsDataTreeDrop(DataTreeDrag{c.text}, c.page, c.mayInsert), c.expected)
            << c.what;
}

// --- dropping -------------------------------------------------------------------

struct Dropping : DataReport
{
    QRectF at = dataTreeInsertionRect({200, 120}, 10, kTestCm, 18.9, 1);

    QList<TpgxComponent *> drop(const DataTreeDrag &drag,
                                const TpgxCustomMemoView *format = nullptr)
    {
        return dropFromDataTree(*model, drag, at, format);
    }
    // Exactly one undo step, and it takes every dropped object away.
    void expectOneStepUndone(const QStringList &names)
    {
        ASSERT_TRUE(model->canUndo());
        model->undo();
        EXPECT_FALSE(model->canUndo());
        for (const QString &name : names)
            EXPECT_EQ(find(name), nullptr) << name.toStdString();
    }
};

QStringList namesOf(const QList<TpgxComponent *> &objects)
{
    QStringList names;
    for (const TpgxComponent *object : objects)
        names << object->name();
    return names;
}

TEST(DataTreeDrop, AFieldBecomesABoundTextObjectOnTheBand)
{
    Dropping d;
    const QList<TpgxComponent *> dropped = d.drop({QStringLiteral("<Customers.\"Name\">")});
    ASSERT_EQ(dropped.size(), 1);
    auto *memo = qobject_cast<TpgxMemoView *>(dropped.first());
    ASSERT_TRUE(memo);
    EXPECT_EQ(memo->name(), QStringLiteral("CustomersName"));
    EXPECT_EQ(memo->dataSet(), d.customers);
    EXPECT_EQ(memo->dataField(), QStringLiteral("Name"));
    EXPECT_TRUE(memo->memo().isEmpty());
    EXPECT_EQ(memo->parentComponent(), d.r.band);
    EXPECT_NEAR(memo->absLeft(), 192, 1e-6);
    EXPECT_NEAR(memo->absTop(), 112, 1e-6);
    EXPECT_NEAR(memo->width(), 2 * kTestCm, 1e-6);
    EXPECT_EQ(d.model->selection(), dropped);
    d.expectOneStepUndone(namesOf(dropped));
}

TEST(DataTreeDrop, ATakenNameFallsBackToTheUsualOne)
{
    Dropping d;
    d.memo->setName(QStringLiteral("CustomersName"));
    const QList<TpgxComponent *> dropped = d.drop({QStringLiteral("<Customers.\"Name\">")});
    ASSERT_EQ(dropped.size(), 1);
    EXPECT_EQ(dropped.first()->name(), QStringLiteral("Memo1"));
}

TEST(DataTreeDrop, WhatTheTreeAsksForIsWhatIsDropped)
{
    struct Case
    {
        const char *what;
        DataTreeDrag drag;
        QStringList texts;   // of the dropped objects; "=" for one bound to the field
    };
    const QString field = QStringLiteral("<Customers.\"Name\">");
    const QString variable = QStringLiteral("<Page#>");
    const Case cases[] = {
        {"a field", {field, true, true, false}, {QStringLiteral("=")}},
        {"a field and its caption",
         {field, true, true, true},
         {QStringLiteral("="), QStringLiteral("Name")}},
        {"the caption alone", {field, true, false, true}, {QStringLiteral("Name")}},
        {"neither", {field, true, false, false}, {}},
        {"a variable", {variable, false, true, false}, {QStringLiteral("[Page#]")}},
        {"a function",
         {QStringLiteral("Copy(,,)"), false, true, false},
         {QStringLiteral("[Copy(,,)]")}},
        // The data tab's options do not take the variable away.
        {"a variable with a caption",
         {variable, false, false, true},
         {QStringLiteral("[Page#]"), QStringLiteral("Page#")}},
    };
    for (const Case &c : cases) {
        Dropping d;
        const QList<TpgxComponent *> dropped = d.drop(c.drag);
        QStringList texts;
        for (const TpgxComponent *object : dropped) {
            const auto *memo = qobject_cast<const TpgxMemoView *>(object);
            ASSERT_TRUE(memo) << c.what;
            texts << (memo->dataSet() ? QStringLiteral("=") : memo->memo().join(QLatin1Char('|')));
        }
        EXPECT_EQ(texts, c.texts) << c.what;
        EXPECT_EQ(d.model->selection().size(), std::max<qsizetype>(1, dropped.size())) << c.what;
        if (dropped.isEmpty())
            EXPECT_FALSE(d.model->canUndo()) << c.what;
        else
            d.expectOneStepUndone(namesOf(dropped));
    }
}

TEST(DataTreeDrop, TheCaptionGoesARowAboveInTheSameFormat)
{
    Dropping d;
    TpgxMemoView format;
    format.setColor(0x00FFFF);
    format.setHAlign(TpgxCustomMemoView::haRight);
    format.frame()->setWidth(2);
    format.font()->setName(QStringLiteral("Courier New"));
    const QList<TpgxComponent *> dropped
        = d.drop({QStringLiteral("<Customers.\"Name\">"), true, true, true}, &format);
    ASSERT_EQ(dropped.size(), 2);
    const auto *field = qobject_cast<TpgxMemoView *>(dropped[0]);
    const auto *caption = qobject_cast<TpgxMemoView *>(dropped[1]);
    EXPECT_NE(caption->name(), field->name());
    EXPECT_NEAR(caption->absTop(), field->absTop() - 18.9, 1e-6);
    EXPECT_NEAR(caption->absLeft(), field->absLeft(), 1e-6);
    for (const TpgxMemoView *memo : {field, caption}) {
        EXPECT_EQ(memo->color(), 0x00FFFF);
        EXPECT_EQ(memo->hAlign(), TpgxCustomMemoView::haRight);
        EXPECT_EQ(memo->frame()->width(), 2);
        EXPECT_EQ(memo->font()->name(), QStringLiteral("Courier New"));
    }
    EXPECT_TRUE(d.model->isSelected(dropped[0]) && d.model->isSelected(dropped[1]));
    d.expectOneStepUndone(namesOf(dropped));
}

}   // namespace
}   // namespace pgx::test
