#include "designer/DesignerTestSupport.h"

#include "designer/commands/PageSearch.h"

#include <QtTest/QSignalSpy>

namespace pgx::designer {
namespace {

using test::DataReport;

// Memo1 "Total", Memo2 "no match", Memo3 "total of totals" on Band1.
struct SearchReport : DataReport
{
    TpgxMemoView *memo2 = nullptr;
    TpgxMemoView *memo3 = nullptr;
    SearchReport()
    {
        memo->setText(QStringLiteral("Total"));
        memo2 = test::place<TpgxMemoView>(r.band, 0, 30, 50, 20);
        memo2->setName(QStringLiteral("Memo2"));
        memo2->setText(QStringLiteral("no match"));
        memo3 = test::place<TpgxMemoView>(r.band, 0, 60, 50, 20);
        memo3->setName(QStringLiteral("Memo3"));
        memo3->setText(QStringLiteral("total of totals"));
        model->reload();
    }
};

TEST(PageSearch, TextsAsTheResourcesWordThem)
{
    EXPECT_EQ(textNotFoundMessage(QStringLiteral("xyz")), "Text 'xyz' not found");
    EXPECT_EQ(replaceQuestion(QStringLiteral("xyz")), "Replace this occurence of 'xyz'?");
}

TEST(PageSearch, ReplaceEveryGoesOnAfterEachReplacement)
{
    struct Row
    {
        const char *text, *find, *with;
        Qt::CaseSensitivity cs;
        const char *result;
        int count;
    };
    const Row rows[] = {
        {"a-a-a", "a", "b", Qt::CaseSensitive, "b-b-b", 3},
        {"Aa", "a", "x", Qt::CaseSensitive, "Ax", 1},
        {"Aa", "a", "x", Qt::CaseInsensitive, "xx", 2},
        // The replacement holds the text: replaced once, not for ever.
        {"ab", "a", "aa", Qt::CaseSensitive, "aab", 1},
        {"abc", "", "x", Qt::CaseSensitive, "abc", 0},
    };
    for (const Row &row : rows) {
        QString text = QString::fromLatin1(row.text);
        EXPECT_EQ(replaceEvery(text, QString::fromLatin1(row.find), QString::fromLatin1(row.with),
                               row.cs),
                  row.count)
            << row.text;
        EXPECT_EQ(text, QString::fromLatin1(row.result)) << row.text;
    }
}

TEST(PageSearch, ReplaceInCodeOffersEachOccurrenceFromTheCaret)
{
    using A = ReplaceAnswer;
    struct Row
    {
        const char *text;
        int from;
        const char *find, *with;
        QList<A> answers;
        const char *result;
        int replaced;
        int asked;
        int caret;
        const char *why;
    };
    const Row rows[] = {
        {"x := total; total := total",
         0,
         "total",
         "sum",
         {A::Yes, A::No, A::Yes},
         "x := sum; total := sum",
         2,
         3,
         22,
         "Yes and No one at a time"},
        {"x := total; total := total",
         0,
         "total",
         "sum",
         {A::No, A::All},
         "x := total; sum := sum",
         2,
         2,
         22,
         "All asks no more"},
        {"x := total; total := total",
         12,
         "TOTAL",
         "sum",
         {A::All},
         "x := total; sum := sum",
         2,
         1,
         22,
         "from the caret, case ignored"},
        {"Total total",
         0,
         "total",
         "sum",
         {A::All},
         "Total sum",
         1,
         1,
         9,
         "case matters when asked"},
        {"a a",
         0,
         "a",
         "aa",
         {A::All},
         "aa aa",
         2,
         1,
         5,
         "a replacement holding the text is not searched again"},
        {"one two", 0, "two", "2", {A::Cancel}, "one two", 0, 1, -1, "Cancel stops at once"},
        {"one two", 0, "three", "3", {}, "one two", 0, 0, -1, "nothing found"},
        {"one two", 99, "one", "1", {}, "one two", 0, 0, -1, "a caret past the end finds nothing"},
    };
    for (const Row &row : rows) {
        QString text = QString::fromLatin1(row.text);
        QList<A> answers = row.answers;
        int asked = 0;
        const Qt::CaseSensitivity cs = QByteArray(row.why).contains("case matters")
            ? Qt::CaseSensitive
            : Qt::CaseInsensitive;
        const CodeReplacement done
            = replaceInCode(text, row.from, QString::fromLatin1(row.find),
                            QString::fromLatin1(row.with), cs, [&](const QString &question) {
                                ++asked;
                                EXPECT_EQ(question, replaceQuestion(QString::fromLatin1(row.find)));
                                return answers.isEmpty() ? A::Cancel : answers.takeFirst();
                            });
        EXPECT_EQ(text, QString::fromLatin1(row.result)) << row.why;
        EXPECT_EQ(done.replaced, row.replaced) << row.why;
        EXPECT_EQ(done.found, row.asked > 0) << row.why;
        EXPECT_EQ(asked, row.asked) << row.why;
        EXPECT_EQ(done.caret, row.caret) << row.why;
    }
}

TEST(PageSearch, FindNextSelectsEachTextObjectInTurn)
{
    SearchReport s;
    PageSearch search(*s.model, QStringLiteral("TOTAL"), false);
    EXPECT_EQ(search.findNext(), s.memo);
    EXPECT_EQ(s.model->selection(), QList<TpgxComponent *>{s.memo});
    EXPECT_EQ(search.findNext(), s.memo3);
    EXPECT_EQ(search.findNext(), nullptr);

    PageSearch exact(*s.model, QStringLiteral("Total"), true);
    EXPECT_EQ(exact.findNext(), s.memo);
    EXPECT_EQ(exact.findNext(), nullptr);
}

TEST(PageSearch, ReplaceAsksAndAllGoesToTheEndInOneStep)
{
    {
        SearchReport s;
        QStringList asked;
        QSignalSpy modified(s.model.get(), &DesignerModel::modified);
        PageSearch search(*s.model, QStringLiteral("total"), false);
        bool found = false;
        const int changed = search.replace(
            QStringLiteral("sum total"),
            [&asked](const QString &q) {
                asked << q;
                return PageSearch::Answer::All;
            },
            &found);
        EXPECT_TRUE(found);
        EXPECT_EQ(changed, 2);
        EXPECT_EQ(asked, QStringList{"Replace this occurence of 'total'?"}) << "All asks no more";
        EXPECT_EQ(s.memo->text(), "sum total\r\n");
        EXPECT_EQ(s.memo3->text(), "sum total of sum totals\r\n");
        EXPECT_EQ(modified.count(), 1);
    }
    {
        SearchReport s;
        PageSearch search(*s.model, QStringLiteral("total"), false);
        QList<PageSearch::Answer> answers{PageSearch::Answer::No, PageSearch::Answer::Yes};
        EXPECT_EQ(search.replace(QStringLiteral("x"),
                                 [&answers](const QString &) { return answers.takeFirst(); }),
                  1);
        EXPECT_EQ(s.memo->text(), "Total\r\n") << "answered No";
        EXPECT_EQ(s.memo3->text(), "x of xs\r\n");
    }
    {
        SearchReport s;
        PageSearch search(*s.model, QStringLiteral("total"), false);
        EXPECT_EQ(search.replace(QStringLiteral("x"),
                                 [](const QString &) { return PageSearch::Answer::Cancel; }),
                  0);
        EXPECT_EQ(s.memo3->text(), "total of totals\r\n");
        bool found = true;
        PageSearch none(*s.model, QStringLiteral("xyz"), false);
        EXPECT_EQ(none.replace(
                      QStringLiteral("x"), [](const QString &) { return PageSearch::Answer::All; },
                      &found),
                  0);
        EXPECT_FALSE(found);
    }
}

}   // namespace
}   // namespace pgx::designer
