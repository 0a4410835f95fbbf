#include "designer/form/TpgxDesigner.h"
#include "meta/ClassDescriptor.h"
#include "report/component/SystemColors.h"
#include "report/root/TpgxReport.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace pgx::designer {
namespace {

using R = TpgxDesigner;

TEST(DesignerComponent, PublishesThePropertiesInOrderWithTheirDefaults)
{
    TpgxDesigner designer;
    const ClassDescriptor &d = describe(&designer);
    EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join(QLatin1Char('\n')).toStdString();
    QStringList names;
    for (const PropertyInfo &p : d.properties) {
        names << p.name;
        if (p.hasDefault()) {
            EXPECT_TRUE(p.equalsDefault(&designer)) << p.name.toStdString();
        }
    }
    EXPECT_EQ(names.join(QLatin1Char(' ')),
              "CloseQuery DefaultScriptLanguage DefaultFont DefaultLeftMargin "
              "DefaultRightMargin DefaultTopMargin DefaultBottomMargin DefaultPaperSize "
              "DefaultOrientation Gradient GradientEnd GradientStart OpenDir SaveDir "
              "TemplateDir Standalone Restrictions RTLLanguage");
    EXPECT_EQ(d.find(u"GradientStart")->typeName, "TColor");
    EXPECT_EQ(designer.gradientStart(), *pgxSystemColorByName(QStringLiteral("clWindow")));
    EXPECT_EQ(designer.gradientEnd(), 0xB6D6DA);
    EXPECT_EQ(designer.defaultFont()->name(), "Arial");
    EXPECT_EQ(designer.defaultFont()->size(), 10);
    // The set's elements are the flags by bit number, in declared order.
    const PropertyInfo *restrictions = d.find(u"Restrictions");
    ASSERT_EQ(restrictions->enumNames.size(), 12);
    EXPECT_EQ(restrictions->enumNames.first(), "drDontInsertObject");
    EXPECT_EQ(restrictions->enumNames.at(7), "drDontPreviewReport");
    EXPECT_EQ(restrictions->enumNames.last(), "drDontShowRecentFiles");
}

TEST(DesignerComponent, LauncherValuesChangeOnlyTheDefaultFont)
{
    TpgxDesigner designer;
    designer.setDefaultPaperSize(8);
    designer.setRestrictions(R::drDontSaveReport);
    designer.applyLauncherValues();
    EXPECT_EQ(designer.defaultPaperSize(), 9);
    EXPECT_EQ(designer.restrictions(), R::TpgxDesignerRestrictions());
    EXPECT_EQ(designer.defaultFont()->name(), "Arial");
    EXPECT_EQ(designer.defaultFont()->height(), -13);
    EXPECT_EQ(designer.defaultFont()->color(),
              *pgxSystemColorByName(QStringLiteral("clWindowText")));
    EXPECT_EQ(designer.defaultFont()->style(), TpgxFont::TpgxFontStyles());
    const ClassDescriptor &d = describe(&designer);
    for (const PropertyInfo &p : d.properties) {
        if (p.hasDefault()) {
            EXPECT_TRUE(p.equalsDefault(&designer)) << p.name.toStdString();
        }
    }
}

TEST(DesignerComponent, TheLastCreatedIsCurrentUntilItGoes)
{
    ASSERT_EQ(TpgxDesigner::current(), nullptr);
    {
        TpgxDesigner first;
        EXPECT_EQ(TpgxDesigner::current(), &first);
        {
            auto second = std::make_unique<TpgxDesigner>();
            EXPECT_EQ(TpgxDesigner::current(), second.get());
            // Destroying one that is not current leaves the current one.
            TpgxDesigner::setCurrent(&first);
            second.reset();
            EXPECT_EQ(TpgxDesigner::current(), &first);
        }
    }
    EXPECT_EQ(TpgxDesigner::current(), nullptr);
}

TEST(DesignerComponent, RestrictionsAllowWhatTheCurrentOneDoesNotForbid)
{
    struct Case
    {
        bool withDesigner;
        int restrictions;
        R::TpgxDesignerRestriction flag;
        bool allowed;
    };
    const Case cases[] = {
        {false, 0, R::drDontSaveReport, true},
        {true, 0, R::drDontSaveReport, true},
        {true, R::drDontSaveReport, R::drDontSaveReport, false},
        {true, R::drDontSaveReport, R::drDontLoadReport, true},
        {true, 0xFFF, R::drDontShowRecentFiles, false},
        {true, 0xFFF & ~R::drDontInsertObject, R::drDontInsertObject, true},
    };
    for (const Case &c : cases) {
        std::unique_ptr<TpgxDesigner> designer;
        if (c.withDesigner) {
            designer = std::make_unique<TpgxDesigner>();
            designer->setRestrictions(R::TpgxDesignerRestrictions::fromInt(c.restrictions));
        }
        EXPECT_EQ(TpgxDesigner::restrictionAllowed(c.flag), c.allowed)
            << c.withDesigner << " " << c.restrictions << " " << int(c.flag);
    }
}

TEST(DesignerComponent, APreviewDesignerForbidsTheSevenFlagsAndRestoresThePreviousOne)
{
    EXPECT_EQ(TpgxDesigner::kPreviewRestrictions.toInt(), 950);
    const R::TpgxDesignerRestriction forbidden[]
        = {R::drDontDeletePage,         R::drDontCreatePage,    R::drDontCreateReport,
           R::drDontLoadReport,         R::drDontPreviewReport, R::drDontEditVariables,
           R::drDontChangeReportOptions};
    TpgxDesigner host;
    host.setRestrictions(R::drDontSaveReport);
    {
        ScopedPreviewDesigner preview;
        EXPECT_EQ(TpgxDesigner::current(), &preview.designer());
        for (R::TpgxDesignerRestriction flag : forbidden)
            EXPECT_FALSE(TpgxDesigner::restrictionAllowed(flag)) << int(flag);
        EXPECT_TRUE(TpgxDesigner::restrictionAllowed(R::drDontSaveReport));
        EXPECT_TRUE(TpgxDesigner::restrictionAllowed(R::drDontInsertObject));
    }
    EXPECT_EQ(TpgxDesigner::current(), &host);

    // The host's component went while the preview designer was open.
    auto gone = std::make_unique<TpgxDesigner>();
    {
        ScopedPreviewDesigner preview;
        gone.reset();
    }
    EXPECT_EQ(TpgxDesigner::current(), nullptr);
}

TEST(DesignerComponent, TemplateListScansTheFolderOrAsksTheHost)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char *name : {"b.pgr", "a.PGR", "notes.txt", "c.pgr.bak"}) {
        QFile file(dir.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.pgr")));
    const QString folder = dir.path() + QLatin1Char('/');

    TpgxDesigner designer;
    struct Case
    {
        QString templateDir;
        QString expectedFolder;
    };
    const Case cases[] = {
        {dir.path(), folder},
        {QLatin1String("  ") + folder + QLatin1String(" "), folder},
    };
    for (const Case &c : cases) {
        designer.setTemplateDir(c.templateDir);
        EXPECT_EQ(designer.templateFolder(), c.expectedFolder);
        EXPECT_EQ(designer.templateList(),
                  QStringList({folder + QLatin1String("a.PGR"), folder + QLatin1String("b.pgr")}));
    }

    // "." and nothing: the current folder while designing, else the
    // program's folder.
    const QString cwd = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    designer.setTemplateDir(QStringLiteral("."));
    designer.setIsDesigning(true);
    EXPECT_EQ(designer.templateFolder(), QDir::currentPath() + QLatin1Char('/'));
    EXPECT_EQ(designer.templateList().size(), 2);
    designer.setIsDesigning(false);
    designer.setTemplateDir(QString());
    EXPECT_EQ(designer.templateFolder(), TpgxReport::programFolder());
    ASSERT_TRUE(QDir::setCurrent(cwd));

    designer.setTemplateDir(dir.path());
    designer.setOnGetTemplateList([](QStringList &list) { list << QStringLiteral("/x/host.pgr"); });
    EXPECT_EQ(designer.templateList(), QStringList({QStringLiteral("/x/host.pgr")}));
}

}   // namespace
}   // namespace pgx::designer
