#include "designer/DesignerTestSupport.h"

#include "designer/commands/ScriptLanguage.h"

namespace pgx::designer {
namespace {

TEST(ScriptLanguage, FileTypesFollowTheLanguage)
{
    const struct
    {
        const char *language;
        int index;
        const char *extension;
    } rows[] = {{"PascalScript", 1, "pas"}, {"C++Script", 2, "cpp"}, {"JScript", 3, "js"},
                {"BasicScript", 4, "vb"},   {"SQL", 5, ""},          {"", 5, ""}};
    for (const auto &row : rows) {
        const ScriptFileType type = scriptFileType(QString::fromLatin1(row.language));
        EXPECT_EQ(type.filterIndex, row.index) << row.language;
        EXPECT_EQ(type.extension, QString::fromLatin1(row.extension)) << row.language;
    }
}

TEST(ScriptLanguage, SwitchingAsksFirstAndClearsTheCodeOnYes)
{
    test::ViewReport r;
    r.report.setScriptLanguage(QStringLiteral("PascalScript"));
    r.report.setScriptText({QStringLiteral("begin"), QStringLiteral("end.")});
    QStringList asked;
    const auto answer = [&asked](bool yes) {
        return [&asked, yes](const QString &q) {
            asked << q;
            return yes;
        };
    };
    EXPECT_FALSE(switchScriptLanguage(r.report, QStringLiteral("JScript"), answer(false)));
    EXPECT_EQ(r.report.scriptLanguage(), "PascalScript");
    EXPECT_EQ(r.report.scriptText().size(), 2);
    EXPECT_EQ(asked, QStringList{"This will clear all code. Do you want to continue?"});

    EXPECT_TRUE(switchScriptLanguage(r.report, QStringLiteral("JScript"), answer(true)));
    EXPECT_EQ(r.report.scriptLanguage(), "JScript");
    EXPECT_TRUE(r.report.scriptText().isEmpty()) << "JScript's empty program is no text";

    asked.clear();
    EXPECT_FALSE(switchScriptLanguage(r.report, QStringLiteral("JScript"), answer(true)));
    EXPECT_TRUE(asked.isEmpty()) << "the same language asks nothing";
}

TEST(ScriptLanguage, TheCodeBecomesTheNewLanguagesEmptyProgram)
{
    const struct
    {
        const char *from;
        const char *to;
        QStringList program;
    } rows[] = {
        {"JScript", "PascalScript", {"begin", "", "end."}},
        {"PascalScript", "C++Script", {"{", "", "}"}},
        {"C++Script", "BasicScript", {}},
        {"PascalScript", "JScript", {}},
    };
    for (const auto &row : rows) {
        test::ViewReport r;
        r.report.setScriptLanguage(QString::fromLatin1(row.from));
        r.report.setScriptText({QStringLiteral("var x;"), QStringLiteral("x = 1;")});
        ASSERT_TRUE(switchScriptLanguage(r.report, QString::fromLatin1(row.to),
                                         [](const QString &) { return true; }));
        EXPECT_EQ(r.report.scriptText(), row.program) << row.from << " -> " << row.to;
    }
}

}   // namespace
}   // namespace pgx::designer
