// Barcodes in a report run: a script names the symbologies, every row's
// barcode reaches the prepared pages with its own text and type, and at the
// size it is printed, which the band is measured by.
#include "engine/EngineTestSupport.h"

#include "objects/RegisterObjects.h"
#include "objects/barcode/BarcodeScriptModule.h"
#include "objects/barcode/TpgxBarCodeView.h"

using namespace pgx::test;

namespace {

void setUpRun()
{
    ensureGuiApplication();
    pgx::script::installScriptAnalyser();
    pgx::registerReportClasses();
    pgx::registerObjectClasses();
    pgx::engine::installReportEvaluation();
    pgx::registerObjectModules();
}

TEST(BarcodeScript, ScriptsNameTheSymbologiesAndRowsKeepTheirText)
{
    setUpRun();

    EngineReport r;
    auto *rows = r.band<TpgxMasterData>(QStringLiteral("Rows"), 0, 100);
    rows->setRowCount(2);
    auto *code = new TpgxBarCodeView(rows);
    code->setName(QStringLiteral("Code"));
    code->setBounds(10, 10, 100, 60);
    code->setExpression(QStringLiteral("'ROW' + IntToStr(<Line>)"));
    code->setOnBeforePrint(QStringLiteral("CodeBeforePrint"));
    r.report.setScriptText({QStringLiteral("procedure CodeBeforePrint(Sender: TObject);"),
                            QStringLiteral("begin"),
                            QStringLiteral("  if <Line> = 2 then Code.BarType := bcCodeQR"),
                            QStringLiteral("  else Code.BarType := bcCode128B;"),
                            QStringLiteral("end;"), QStringLiteral("begin end.")});
    ASSERT_TRUE(r.prepare()) << r.report.errorsText().toStdString();

    QList<QPair<TpgxBarcodeType, QString>> printed;
    for (const TpgxComponent *band : r.pages.page(0)->objects())
        for (const TpgxComponent *object : band->objects())
            if (const auto *view = qobject_cast<const TpgxBarCodeView *>(object))
                printed.append({view->barType(), view->text()});
    const QList<QPair<TpgxBarcodeType, QString>> expected
        = {{TpgxBarcodeTypes::bcCode128B, QStringLiteral("ROW1")},
           {TpgxBarcodeTypes::bcCodeQR, QStringLiteral("ROW2")}};
    EXPECT_EQ(printed, expected);
}

TEST(BarcodeScript, RowsArePlacedAndMeasuredAtThePrintedSize)
{
    setUpRun();
    EngineReport r;
    auto *rows = r.band<TpgxMasterData>(QStringLiteral("Rows"), 0, 100);
    rows->setRowCount(2);
    rows->setStretched(true);
    // Turned, the symbol's length (95 units of EAN-13 at Zoom 2) runs down
    // the band, past its 100 units.
    auto *tall = new TpgxBarCodeView(rows);
    tall->setName(QStringLiteral("Tall"));
    tall->setBounds(10, 10, 60, 50);
    tall->setBarType(TpgxBarcodeTypes::bcCodeEAN13);
    tall->setRotation(90);
    tall->setZoom(2);
    tall->setExpression(QStringLiteral("'40063813339' + IntToStr(<Line>)"));
    // Kept at its right edge (350) while its width becomes 67 units.
    auto *right = new TpgxBarCodeView(rows);
    right->setName(QStringLiteral("Right"));
    right->setBounds(300, 10, 50, 40);
    right->setBarType(TpgxBarcodeTypes::bcCodeEAN8);
    right->setHAlign(TpgxBarCodeView::haRight);
    ASSERT_TRUE(r.prepare()) << r.report.errorsText().toStdString();

    struct Placed
    {
        double bandTop, bandHeight;
        QRectF tall, right;
    };
    QList<Placed> placed;
    for (const TpgxComponent *band : r.pages.page(0)->objects()) {
        Placed p{band->top(), band->height(), {}, {}};
        for (const TpgxComponent *object : band->objects()) {
            const QRectF bounds(object->left(), object->top(), object->width(), object->height());
            (object->name() == QLatin1String("Tall") ? p.tall : p.right) = bounds;
        }
        placed.append(p);
    }
    ASSERT_EQ(placed.size(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(placed[i].bandTop, i * 200.0);
        EXPECT_EQ(placed[i].bandHeight, 200);   // 10 + 95 x 2
        EXPECT_EQ(placed[i].tall, QRectF(10, 10, 60, 190));
        EXPECT_EQ(placed[i].right, QRectF(283, 10, 67, 40));
    }
    // The template keeps its own bounds (read back after the run: the run
    // restores the report, objects and all).
    tall = qobject_cast<TpgxBarCodeView *>(r.report.findObject(QStringLiteral("Tall")));
    right = qobject_cast<TpgxBarCodeView *>(r.report.findObject(QStringLiteral("Right")));
    ASSERT_TRUE(tall && right);
    EXPECT_EQ(QRectF(tall->left(), tall->top(), tall->width(), tall->height()),
              QRectF(10, 10, 60, 50));
    EXPECT_EQ(right->left(), 300);
}

}   // namespace
