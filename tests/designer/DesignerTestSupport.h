#pragma once

// What the designer's widget tests share: the one QApplication of the
// suite, and a report whose data band is bound to a data source with
// fields.
#include "../report/views/ViewTestSupport.h"

#include "designer/model/DesignerModel.h"
#include "report/data/TpgxDataSet.h"
#include "report/views/TpgxMemoView.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QInputDialog>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace pgx::test {

// The suite's QApplication, whichever widget test comes first.
inline QApplication &designerApplication()
{
    if (auto *existing = qobject_cast<QApplication *>(QCoreApplication::instance()))
        return *existing;
    static int argc = 1;
    static char name[] = "test_designer";
    static char *argv[] = {name, nullptr};
    static QApplication *app = new QApplication(argc, argv);
    return *app;
}

inline constexpr double kTestCm = 37.7953;

// Answers the lines window of editordialogs::editLines (a QInputDialog) that
// the prompts run: its title goes to `asked`; OK with `lines`, or Cancel
// when there are none.
inline int answerLines(QDialog &dialog, const std::optional<QStringList> &lines,
                       QStringList *asked = nullptr)
{
    auto *input = qobject_cast<QInputDialog *>(&dialog);
    EXPECT_TRUE(input) << "the lines window";
    if (!input)
        return QDialog::Rejected;
    if (asked)
        *asked << input->windowTitle();
    if (!lines)
        return QDialog::Rejected;
    input->setTextValue(lines->join(QLatin1Char('\n')));
    return QDialog::Accepted;
}

inline void expectNear(const QRectF &got, const QRectF &expected, const char *what)
{
    EXPECT_NEAR(got.left(), expected.left(), 1e-6) << what;
    EXPECT_NEAR(got.top(), expected.top(), 1e-6) << what;
    EXPECT_NEAR(got.width(), expected.width(), 1e-6) << what;
    EXPECT_NEAR(got.height(), expected.height(), 1e-6) << what;
}

// ViewReport with the data source "Customers" (fields Name, City and
// "Company Name") on the data page and in the data-set list, Band1 bound
// to it, the text object "Memo1" on the band, and a model on a 1 cm grid.
struct DataReport
{
    bool ready = (designerApplication(), true);
    ViewReport r;
    TpgxUserDataSet *customers = nullptr;
    TpgxMemoView *memo = nullptr;
    std::unique_ptr<designer::DesignerModel> model;

    DataReport()
    {
        customers = new TpgxUserDataSet(r.report.findObject(QStringLiteral("Data")));
        customers->setName(QStringLiteral("Customers"));
        customers->setFields(
            {QStringLiteral("Name"), QStringLiteral("City"), QStringLiteral("Company Name")});
        r.report.dataSets()->add(customers);
        qobject_cast<TpgxDataBand *>(r.band)->setDataSet(customers);
        memo = new TpgxMemoView(r.band);
        memo->setName(QStringLiteral("Memo1"));
        memo->setBounds(2 * kTestCm, 10, 3 * kTestCm, 20);
        model = std::make_unique<designer::DesignerModel>(r.report);
        designer::DesignerModel::Grid grid;
        grid.stepX = grid.stepY = kTestCm;
        model->setGrid(grid);
        model->arrangeBands();
        model->reload();
    }

    // The object of that name now (an undo step replaces every object).
    template<class T = TpgxComponent>
    T *find(const QString &name) const
    {
        return qobject_cast<T *>(r.report.findObject(name));
    }
};

}   // namespace pgx::test
