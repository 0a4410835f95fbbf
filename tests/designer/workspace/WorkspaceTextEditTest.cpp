#include "designer/DesignerTestSupport.h"

#include "designer/workspace/FieldDropDown.h"
#include "designer/workspace/InplaceEditing.h"
#include "designer/workspace/TInplaceMemo.h"
#include "designer/workspace/TpgxPopupForm.h"
#include "report/bands/Bands.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QListWidget>

#include <gtest/gtest.h>

namespace pgx::test {
namespace {

using namespace pgx::designer;

// --- the editor's arithmetic ---------------------------------------------------

TEST(InplaceEditing, TheEditorGrowsToItsLinesAndNeverShrinks)
{
    struct Case
    {
        const char *what;
        QSize current;
        int lines;
        int fontHeight;
        int widest;
        QSize expected;
    };
    const Case cases[] = {
        {"one line of 10 pt fits 20 high", {100, 20}, 1, -13, 50, {100, 20}},
        {"a second line: 2 x 16 + 4", {100, 20}, 2, -13, 50, {100, 36}},
        {"a long line: widest + 6", {100, 20}, 1, -13, 120, {126, 20}},
        {"at 200 %", {100, 20}, 3, -26, 90, {100, 91}},
        {"a height with leading measures alike", {100, 20}, 2, 13, 50, {100, 36}},
        {"an emptied box keeps its size", {300, 80}, 1, -13, 0, {300, 80}},
        {"no lines still holds the caret's", {10, 5}, 0, -13, 0, {10, 20}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(grownEditorSize(c.current, c.lines, c.fontHeight, c.widest), c.expected)
            << c.what;
}

TEST(InplaceEditing, TheObjectTakesOnlyTheSidesTheEditorGrewOn)
{
    struct Case
    {
        QSize opened;
        QSize closed;
        double scale;
        QSizeF expected;
    };
    const QSizeF object(113.3859, 20);
    const Case cases[] = {
        {{114, 21}, {114, 21}, 1, object},           // untouched
        {{114, 21}, {150, 21}, 1, {155, 20}},        // wider: (150 + 5) / 1
        {{114, 21}, {114, 36}, 1, {113.3859, 41}},   // taller only
        {{228, 41}, {300, 61}, 2, {152.5, 33}},      // at 200 %
        {{85, 16}, {100, 16}, 0.75, {140, 20}},      // at 75 %
    };
    for (const Case &c : cases) {
        const QSizeF got = editedObjectSize(c.opened, c.closed, object, c.scale);
        EXPECT_NEAR(got.width(), c.expected.width(), 1e-6) << c.closed.width();
        EXPECT_NEAR(got.height(), c.expected.height(), 1e-6) << c.closed.height();
    }
}

TEST(InplaceEditing, TheEditTextToolTakesDragsOfFivePixelsOnTheGrid)
{
    constexpr double cm = kTestCm;
    struct Case
    {
        const char *what;
        QRectF dragged;
        double scale;
        bool grid;
        QRectF expected;   // null for a click
    };
    const Case cases[] = {
        {"4.5 pixels at 150 % is a click", {50, 50, 3, 30}, 1.5, true, {}},
        {"free", {50.25, 60, 100, 30}, 1, false, {50.25, 60, 100, 30}},
        {"dragged up and left, corners truncated",
         {4.4 * cm, 2.1 * cm, -3.4 * cm, -2 * cm},
         1,
         true,
         {cm, 0, 3 * cm, 2 * cm}},
        {"inside one cell: one step", {cm + 1, cm + 1, 10, 10}, 1, true, {cm, cm, cm, cm}},
    };
    for (const Case &c : cases) {
        const auto got = editTextToolRect(c.dragged, c.scale, cm, cm, c.grid);
        ASSERT_EQ(got.has_value(), !c.expected.isNull()) << c.what;
        if (got)
            expectNear(*got, c.expected, c.what);
    }
}

// --- the editor ---------------------------------------------------------------

struct Editing : DataReport
{
    QWidget host;
    TInplaceMemo editor{&host};
    QSignalSpy closed{&editor, &TInplaceMemo::closed};

    Editing()
    {
        memo->setText(QStringLiteral("Hello\r\nWorld\r\n"));
        model->reload();
        host.resize(800, 600);
        host.show();
    }
    void open(double scale = 1)
    {
        const QSizeF size(memo->width(), memo->height());
        editor.open(*memo, QRectF(QPointF(40, 30), size * scale), scale);
    }
    bool closedAccepting() const { return closed.size() == 1 && closed[0][0].toBool(); }
};

const QStringList kHelloWorld{QStringLiteral("Hello"), QStringLiteral("World")};

TEST(InplaceMemo, TypedTextIsStoredAsOneUndoStep)
{
    Editing e;
    e.memo->setColor(0x00FFFF);   // yellow, as templates store colours
    e.open(2);
    EXPECT_EQ(e.editor.pos(), QPoint(40, 30));
    EXPECT_EQ(e.editor.font().pixelSize(), 26);
    EXPECT_EQ(e.editor.palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(e.editor.toPlainText(), QStringLiteral("Hello\nWorld"));   // no final break
    EXPECT_EQ(e.editor.textCursor().selectedText().size(), 11);          // all of it
    QTest::keyClicks(&e.editor, QStringLiteral("Bye"));
    const InplaceResult result = e.editor.closeEditor();
    EXPECT_FALSE(e.editor.isVisible());
    EXPECT_TRUE(e.closedAccepting());
    EXPECT_TRUE(result.textChanged);
    EXPECT_FALSE(result.sizeChanged);
    EXPECT_TRUE(applyInplaceEdit(*e.model, *e.memo, result));
    EXPECT_EQ(e.memo->memo(), QStringList{QStringLiteral("Bye")});
    EXPECT_DOUBLE_EQ(e.memo->width(), 3 * kTestCm);
    e.model->undo();
    EXPECT_FALSE(e.model->canUndo());   // it was one step
    EXPECT_EQ(e.find<TpgxMemoView>(QStringLiteral("Memo1"))->memo(), kHelloWorld);
}

TEST(InplaceMemo, EscapeClosesWithNothingStored)
{
    Editing e;
    e.open();
    QTest::keyClicks(&e.editor, QStringLiteral("Bye"));
    QTest::keyClick(&e.editor, Qt::Key_Escape);
    EXPECT_FALSE(e.editor.isOpen());
    EXPECT_FALSE(e.editor.isVisible());
    ASSERT_EQ(e.closed.size(), 1);
    EXPECT_FALSE(e.closed[0][0].toBool());
    const InplaceResult after = e.editor.closeEditor();   // nothing left to give
    EXPECT_FALSE(after.textChanged || after.sizeChanged);
    EXPECT_EQ(e.memo->memo(), kHelloWorld);
    EXPECT_FALSE(e.model->canUndo());
}

TEST(InplaceMemo, GrowsWhileTypingAndResizesTheObjectOnClose)
{
    Editing e;
    e.open(2);
    const QSize opened = e.editor.size();
    QTest::keyClick(&e.editor, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&e.editor, Qt::Key_Return);
    EXPECT_EQ(e.editor.height(), 3 * (3 + 26) + 4);
    QTest::keyClicks(&e.editor, QString(40, QLatin1Char('W')));
    EXPECT_GT(e.editor.width(), opened.width());
    const QSize grown = e.editor.size();
    EXPECT_TRUE(applyInplaceEdit(*e.model, *e.memo, e.editor.closeEditor()));
    EXPECT_NEAR(e.memo->width(), (grown.width() + 5) / 2.0, 1e-6);
    EXPECT_NEAR(e.memo->height(), (grown.height() + 5) / 2.0, 1e-6);
    EXPECT_EQ(e.memo->memo().size(), 3);
    e.model->undo();
    EXPECT_FALSE(e.model->canUndo());
}

TEST(InplaceMemo, ATextTooLongForItsObjectIsNotResizedByBeingLookedAt)
{
    Editing e;
    e.memo->setText(QString(60, QLatin1Char('W')));
    e.open();
    EXPECT_GT(e.editor.width(), e.memo->width() + 1);   // shown whole
    const InplaceResult result = e.editor.closeEditor();
    EXPECT_FALSE(result.textChanged || result.sizeChanged);
    EXPECT_FALSE(applyInplaceEdit(*e.model, *e.memo, result));
    EXPECT_FALSE(e.model->canUndo());
}

TEST(InplaceMemo, AnObjectGoneWhileEditingLeavesNothingToStore)
{
    Editing e;
    e.model->moveSize({{e.memo, QRectF(10, 10, 100, 20)}});
    e.open();
    QTest::keyClicks(&e.editor, QStringLiteral("Bye"));
    e.model->undo();   // every object is read back: the edited one is gone
    EXPECT_EQ(e.editor.memo(), nullptr);
    const InplaceResult result = e.editor.closeEditor();
    EXPECT_FALSE(result.textChanged || result.sizeChanged);
}

// --- the field drop-down --------------------------------------------------------

TEST(FieldDropDown, CandidatesAreTextObjectsOfBoundDataBands)
{
    DataReport d;
    const double left = d.memo->absLeft();
    const double top = d.memo->absTop();
    const double right = left + d.memo->width();

    auto *onPage = new TpgxMemoView(d.r.page);
    onPage->setBounds(0, 900, 100, 20);
    auto *system = place<TpgxSysMemoView>(d.r.band, 0, 60, 100, 20);
    auto *title = new TpgxReportTitle(d.r.page);
    auto *onTitle = place<TpgxMemoView>(title, 0, 0, 100, 20);
    auto *empty = new TpgxUserDataSet(d.find(QStringLiteral("Data")));
    auto *otherBand = new TpgxMasterData(d.r.page);
    otherBand->setDataSet(empty);
    auto *noFields = place<TpgxMemoView>(otherBand, 0, 0, 100, 20);

    struct Case
    {
        const char *what;
        const TpgxComponent *object;
        QPointF at;
        bool expected;
    };
    const Case cases[] = {
        {"inside", d.memo, {left + 5, top + 5}, true},
        {"4 units from the right edge", d.memo, {right - 4, top + 5}, true},
        {"closer to the right edge", d.memo, {right - 3.9, top + 5}, false},
        {"below it", d.memo, {left + 5, top + d.memo->height() + 0.1}, false},
        {"on the page, not a band", onPage, {5, 905}, false},
        {"system text", system, {system->absLeft() + 5, system->absTop() + 5}, false},
        {"on a band that is no data band",
         onTitle,
         {onTitle->absLeft() + 5, onTitle->absTop() + 5},
         false},
        {"a source without fields",
         noFields,
         {noFields->absLeft() + 5, noFields->absTop() + 5},
         false},
        {"a band", d.r.band, {d.r.band->absLeft() + 5, d.r.band->absTop() + 5}, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isDropDownCandidate(*c.object, c.at), c.expected) << c.what;
}

TEST(FieldDropDown, TheButtonSitsInTheCornerAndTheListBelowIt)
{
    struct Case
    {
        QRectF object;
        QRect surface;
        QRect button;
        QRect list;
    };
    const Case cases[] = {
        {{300, 50, 80, 20}, {0, 0, 800, 600}, {365, 50, 16, 16}, {241, 66, 140, 162}},
        // Near the left edge the list moves right to stay on the surface.
        {{10.4, 49.6, 80, 20}, {5, 0, 800, 600}, {75, 50, 16, 16}, {5, 66, 140, 162}},
    };
    for (const Case &c : cases) {
        const QRect button = dropDownButtonRect(c.object);
        EXPECT_EQ(button, c.button) << c.object.left();
        EXPECT_EQ(dropDownListRect(button, c.surface), c.list) << c.object.left();
    }
}

struct DropDown : DataReport
{
    TpgxPopupForm popup;
    QSignalSpy closed{&popup, &TpgxPopupForm::closed};

    DropDown()
    {
        memo->setDataSet(customers);
        memo->setDataField(QStringLiteral("City"));
        model->reload();
        QObject::connect(&popup, &TpgxPopupForm::fieldChosen, model.get(),
                         [this](const QString &field) { bindToBandField(*model, *memo, field); });
        popup.setFields(fieldNamesOf(bandDataSet(*memo)), memo->dataField());
        popup.popup(QRect(100, 100, kDropDownListWidth, kDropDownListHeight));
    }
    void click(int row)
    {
        QListWidget *list = popup.list();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
};

TEST(FieldPopup, ChoosingBindsTheObjectInOneStep)
{
    DropDown d;
    EXPECT_EQ(d.popup.list()->currentRow(), 1);   // the object's field
    EXPECT_EQ(d.popup.list()->visualItemRect(d.popup.list()->item(0)).height(), 16);
    d.click(2);
    EXPECT_FALSE(d.popup.isVisible());
    EXPECT_EQ(d.closed.size(), 1);
    EXPECT_EQ(d.memo->dataSet(), d.customers);
    EXPECT_EQ(d.memo->dataField(), QStringLiteral("Company Name"));
    d.model->undo();
    EXPECT_FALSE(d.model->canUndo());
    EXPECT_EQ(d.find<TpgxMemoView>(QStringLiteral("Memo1"))->dataField(), QStringLiteral("City"));
}

TEST(FieldPopup, KeysChooseOrCloseIt)
{
    struct Case
    {
        Qt::Key key;
        QString field;
    };
    const Case cases[] = {{Qt::Key_Return, QStringLiteral("Company Name")},
                          {Qt::Key_Escape, QStringLiteral("City")}};
    for (const Case &c : cases) {
        DropDown d;
        QTest::keyClick(d.popup.list(), Qt::Key_Down);
        QTest::keyClick(d.popup.list(), c.key);
        EXPECT_FALSE(d.popup.isVisible()) << c.key;
        EXPECT_EQ(d.memo->dataField(), c.field) << c.key;
        EXPECT_EQ(d.model->canUndo(), c.key == Qt::Key_Return);
    }
}

}   // namespace
}   // namespace pgx::test
