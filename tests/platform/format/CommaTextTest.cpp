#include "platform/format/CommaText.h"

#include <gtest/gtest.h>

namespace pgx::format {
namespace {

// The form string lists and the settings store (recent files, allowed
// folders) share.
TEST(CommaText, RoundTripsAndReadsHandWrittenLists)
{
    struct Case
    {
        QStringList items;
        QString text;
    };
    const Case cases[] = {
        {{}, QString()},
        {{"/a.pgr", "/b.pgr"}, "/a.pgr,/b.pgr"},
        {{"/my reports/a.pgr"}, "\"/my reports/a.pgr\""},
        {{"/x,y.pgr", "/q\"z\".pgr"}, "\"/x,y.pgr\",\"/q\"\"z\"\".pgr\""},
        {{""}, "\"\""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(toCommaText(c.items), c.text) << c.text.toStdString();
        EXPECT_EQ(fromCommaText(c.text), c.items) << c.text.toStdString();
    }
    // Hand-written forms: blanks separate too, and an open quote runs to
    // the end.
    struct Read
    {
        QString text;
        QStringList items;
    };
    const Read reads[] = {
        {" /a.pgr  /b.pgr ", {"/a.pgr", "/b.pgr"}},
        {"/a.pgr, /b.pgr", {"/a.pgr", "/b.pgr"}},
        {"/a.pgr,", {"/a.pgr", ""}},
        {"\"/open quote", {"/open quote"}},
    };
    for (const Read &r : reads)
        EXPECT_EQ(fromCommaText(r.text), r.items) << r.text.toStdString();
}

}   // namespace
}   // namespace pgx::format
