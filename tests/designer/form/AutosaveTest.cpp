#include "designer/form/Autosave.h"
#include "report/root/RegisterClasses.h"
#include "report/root/TpgxReport.h"

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace pgx::designer {
namespace {

TEST(Autosave, ACopyIsOfferedOnlyWhileItIsNewerThanItsTemplate)
{
    registerReportClasses();
    QTemporaryDir dir;
    const Autosave autosave(dir.filePath(QStringLiteral("copies")));
    // Two templates of one name in different folders get different copies.
    EXPECT_NE(autosave.copyPath(QStringLiteral("/a/invoice.pgr")),
              autosave.copyPath(QStringLiteral("/b/invoice.pgr")));
    EXPECT_TRUE(autosave.copyPath({}).contains(QStringLiteral("Untitled")));

    const QString name = dir.filePath(QStringLiteral("invoice.pgr"));
    TpgxReport report;
    report.saveToFile(name);
    report.setFileName(name);
    const auto touch = [&name](int seconds) {
        QFile file(name);
        return file.open(QIODevice::ReadWrite)
            && file.setFileTime(QDateTime::currentDateTime().addSecs(seconds),
                                QFileDevice::FileModificationTime);
    };
    ASSERT_TRUE(touch(-60));
    ASSERT_EQ(autosave.write(report), QString());
    ASSERT_TRUE(autosave.leftOver(name));
    EXPECT_EQ(*autosave.leftOver(name), autosave.copyPath(name));
    EXPECT_EQ(report.fileName(), name);   // the report keeps its own name

    // Saved after the copy was made: the copy is old news.
    ASSERT_TRUE(touch(60));
    EXPECT_FALSE(autosave.leftOver(name));
    // An unnamed report's copy, and removing one.
    report.setFileName({});
    ASSERT_EQ(autosave.write(report), QString());
    EXPECT_TRUE(autosave.leftOver({}));
    autosave.remove({});
    EXPECT_FALSE(autosave.leftOver({}));
}

TEST(Autosave, AFolderThatCannotBeMadeIsSaid)
{
    registerReportClasses();
    TpgxReport report;
    const Autosave autosave(QStringLiteral("/proc/no-such/autosave"));
    EXPECT_FALSE(autosave.write(report).isEmpty());
}

}   // namespace
}   // namespace pgx::designer
