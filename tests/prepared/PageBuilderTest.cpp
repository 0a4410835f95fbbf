// Prepared pages built back from their nodes: what a node's name says, what
// each record is, and what comes of records that lead nowhere.

#include "PreparedTestSupport.h"

#include "persist/XMLItem.h"
#include "persist/serializer/XMLSerializer.h"
#include "prepared/PageBuilder.h"
#include "prepared/PreparedFile.h"

#include <gtest/gtest.h>

namespace pgx::test {
namespace {

using prepared::PageBuilder;

TEST(PageBuilder, PageNodeNamesTellFullPagesFromSourcePages)
{
    struct Case
    {
        const char *name;
        int sourceIndex;
        bool full;
    };
    const Case cases[] = {
        {"page0", 0, false},
        {"page12", 12, false},
        {"page", -1, false},   // no number
        {"page-1", -1, false},
        {"pagex", -1, false},
        {"page3x", -1, false},
        {"Page3", -1, false},   // names are case-sensitive
        {"", -1, false},
        // Edited or foreign pages are stored whole, by their class.
        {"TpgxReportPage", -1, true},
        {"TpgxDMPPage", -1, true},
        {"TpgxDataPage", -1, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(PageBuilder::sourceIndexOfNode(c.name), c.sourceIndex) << c.name;
        EXPECT_EQ(PageBuilder::isFullPageNode(c.name), c.full) << c.name;
    }
    for (const int index : {0, 1, 42})
        EXPECT_EQ(PageBuilder::sourceIndexOfNode(PageBuilder::pageNodeName(index)), index);
}

TEST(PageBuilder, RecordsAreAliasesBandsAndViewsOrUnknown)
{
    PreparedReport r;
    r.store.addSourcePage(r.page);
    using Kind = PageBuilder::RecordKind;
    const std::pair<const char *, Kind> cases[] = {
        {"b1", Kind::FromSource},
        {"m2", Kind::FromSource},
        {"l1", Kind::FromSource},
        {"m99", Kind::Unknown},   // an alias the dictionary lacks
        {"TpgxMemoView", Kind::Full},
        {"TpgxMasterData", Kind::Full},
        {"TpgxPageFooter", Kind::Full},
        // Registered, but nothing a prepared page holds.
        {"TpgxReport", Kind::Unknown},
        {"TpgxReportPage", Kind::Unknown},
        {"TNoSuchView", Kind::Unknown},
        {"", Kind::Unknown},
    };
    for (const auto &[name, kind] : cases) {
        EXPECT_EQ(PageBuilder::recordKind(QLatin1String(name), r.store.dictionary()), kind) << name;
        EXPECT_EQ(TpgxPreviewPages::isPreparedObjectClass(QLatin1String(name)), kind == Kind::Full)
            << name;
    }
}

// A builder over a copy of the report's page, set up the way its store
// sets it up.
struct BuilderFixture
{
    PreparedReport r;
    TpgxDictionary dictionary;
    std::vector<std::unique_ptr<TpgxReportPage>> sources;
    std::vector<QByteArray> pictures;
    QStringList errors;
    PageBuilder builder{dictionary, sources, pictures,
                        [this](const QString &error) { errors << error; }};
    TpgxXMLItem pages;

    BuilderFixture()
    {
        auto copy = std::make_unique<TpgxReportPage>();
        copy->assignTree(r.page);
        TpgxXMLSerializer serializer;
        serializer.setOwner(copy.get());
        for (TpgxComponent *object : copy->allObjects()) {
            dictionary.add(prepared::PreparedFile::sourcePath(0, object->name()), object, nullptr);
            builder.setDescription(object, serializer.objectToLine(object));
        }
        sources.push_back(std::move(copy));
    }

    // A record named `name` with attributes `text` under `parent`.
    static TpgxXMLItem *record(TpgxXMLItem *parent, const char *name, const char *text)
    {
        TpgxXMLItem *item = parent->add();
        item->setName(name);
        item->setText(text);
        return item;
    }
};

// Every object of a built page as "name@left,top text".
QStringList described(TpgxReportPage *page)
{
    QStringList lines;
    for (TpgxComponent *object : page->allObjects()) {
        QString line
            = QStringLiteral("%1@%2,%3").arg(object->name()).arg(object->left()).arg(object->top());
        if (auto *memo = qobject_cast<TpgxMemoView *>(object))
            line += u' ' + memo->memo().join(u'|');
        lines << line;
    }
    return lines;
}

TEST(PageBuilder, RecordsGoOverTheirSourceAndWhatLeadsNowhereIsSkipped)
{
    BuilderFixture f;
    // The aliases the records below use.
    for (const auto &[alias, path] : {std::pair{"b1", "Page0.Band1"}, std::pair{"m1", "Page0.Name"},
                                      std::pair{"b3", "Page0.PageFooter1"}}) {
        const TpgxDictionary::Entry *entry = f.dictionary.find(QLatin1String(alias));
        ASSERT_TRUE(entry) << alias;
        ASSERT_EQ(entry->sourcePath, QLatin1String(path));
    }
    TpgxXMLItem *page = f.pages.add();
    page->setName("page0");
    // Band1 (b1) with its Name memo (m1) moved and retexted; a memo made
    // by a script, whole; an alias and a class that lead nowhere.
    TpgxXMLItem *band = BuilderFixture::record(page, "b1", R"(t="100")");
    BuilderFixture::record(band, "m1", R"(l="40" u="Ann")");
    BuilderFixture::record(band, "TpgxMemoView", R"(Name="Stamp" l="500" t="1" u="Paid")");
    BuilderFixture::record(band, "m99", R"(u="lost")");
    BuilderFixture::record(page, "TpgxReport", "");
    // The footer as it stands, without its line: a source object's
    // children come only from records of their own.
    BuilderFixture::record(page, "b3", "");

    std::unique_ptr<TpgxReportPage> built = f.builder.build(page);
    ASSERT_TRUE(built);
    const char *expected = "Band1@0,100\n"
                           "Name@40,0 Ann\n"
                           "Stamp@500,1 Paid\n"
                           "PageFooter1@0,1000";
    EXPECT_EQ(described(built.get()).join(u'\n').toStdString(), expected);
    EXPECT_EQ(f.errors,
              QStringList({"Unknown object m99 on a prepared page",
                           "Unknown object TpgxReport on a prepared page"}));
}

TEST(PageBuilder, APageOfNoSourceIsNoPageAndAWholePageIsReadAsItStands)
{
    BuilderFixture f;
    f.pages.add()->setName("page0");
    TpgxXMLItem *stray = f.pages.add();
    stray->setName("page7");
    EXPECT_FALSE(f.builder.build(stray));
    EXPECT_EQ(f.errors, QStringList{"Page 2 names no source page (page7)"});

    TpgxXMLItem *whole = f.pages.add();
    TpgxXMLSerializer serializer;
    serializer.writeTree(f.sources[0].get(), true, whole);
    ASSERT_EQ(whole->name(), "TpgxReportPage");
    std::unique_ptr<TpgxReportPage> built = f.builder.build(whole);
    ASSERT_TRUE(built);
    EXPECT_EQ(described(built.get()), described(f.sources[0].get()));
}

// Descriptions are parsed once; a new one for the same object (a source
// page added again, or a copy at a freed copy's address) must not build
// from the old parse.
TEST(PageBuilder, ANewDescriptionReplacesTheParsedOne)
{
    BuilderFixture f;
    TpgxXMLItem *page = f.pages.add();
    page->setName("page0");
    BuilderFixture::record(BuilderFixture::record(page, "b1", ""), "m1", "");
    const auto nameText = [&f, page] {
        return builtObject<TpgxMemoView>(f.builder.build(page).get(), QStringLiteral("Name"))
            ->memo()
            .join(u'|');
    };
    EXPECT_EQ(nameText(), QStringLiteral("[Name]"));
    auto *copy = qobject_cast<TpgxMemoView *>(f.dictionary.copyOf(QStringLiteral("m1")));
    ASSERT_TRUE(copy);
    copy->setText(QStringLiteral("Changed"));
    TpgxXMLSerializer serializer;
    serializer.setOwner(f.sources[0].get());
    f.builder.setDescription(copy, serializer.objectToLine(copy));
    EXPECT_EQ(nameText(), QStringLiteral("Changed"));
    EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join(u'|').toStdString();
}

}   // namespace
}   // namespace pgx::test
