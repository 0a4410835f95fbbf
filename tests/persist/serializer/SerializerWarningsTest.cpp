// What a read drops without it being a fault: an attribute no property
// takes and a reference naming no object are warnings, kept apart from the
// errors, in the order met and each once.

#include "TestComponents.h"

#include "persist/serializer/ComponentStreams.h"
#include "platform/Error.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>

namespace {

const QByteArray kHeader = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n";

struct Loaded
{
    QStringList errors;
    QStringList warnings;
};

Loaded load(TSerReport &report, const QByteArray &text)
{
    QBuffer buffer;
    buffer.setData(text);
    buffer.open(QIODevice::ReadOnly);
    Loaded result;
    result.errors = pgx::loadComponentFromStream(&report, &buffer, &result.warnings);
    return result;
}

// A report with one page holding `boxes`.
QByteArray onPage(const QByteArray &boxes)
{
    return kHeader + "<TSerReport><TSerPage Name=\"Page1\">" + boxes + "</TSerPage></TSerReport>";
}

QString unknown(const char *object, const char *attribute)
{
    return QStringLiteral("%1: unknown property \"%2\" was dropped")
        .arg(QLatin1String(object), QLatin1String(attribute));
}

QString noObject(const char *property, const char *name)
{
    return QStringLiteral("%1: no object named \"%2\"; the reference was dropped")
        .arg(QLatin1String(property), QLatin1String(name));
}

class SerializerWarnings : public ::testing::Test
{
protected:
    void SetUp() override { registerSerializerTestClasses(); }
};

TEST_F(SerializerWarnings, DroppedAttributesAndReferencesAreListedOnceEachInOrderMet)
{
    struct Case
    {
        const char *what;
        QByteArray boxes;
        QStringList warnings;
    };
    const Case cases[] = {
        {"an unknown attribute",
         R"(<TSerBox Name="Box1" Colour="5" Left="3"/>)",
         {unknown("Box1", "Colour")}},
        {"an unknown property of a sub-object, named in full",
         R"(<TSerBox Name="Box1" Font.Weight="700" Font.Size="12"/>)",
         {unknown("Box1", "Font.Weight")}},
        // Written for a reader's sake, read-only properties have nowhere to
        // go, but they are no surprise.
        {"read-only properties are known", R"(<TSerBox Name="Box1" Font="x"/>)", {}},
        {"a reference to no object",
         R"(<TSerBox Name="Box1" Link="NoSuchBox"/>)",
         {noObject("Box1.Link", "NoSuchBox")}},
        {"nil and an empty name are no references",
         R"(<TSerBox Name="Box1" Link="nil"/><TSerBox Name="Box2" Link=""/>)",
         {}},
        {"a reference found is no warning",
         R"(<TSerBox Name="Box1" Link="Box2"/><TSerBox Name="Box2"/>)",
         {}},
        // In the order met, not sorted like the errors.
        {"in the order of the elements",
         R"(<TSerBox Name="Zed" Zoom="1"/><TSerBox Name="Alpha" Zoom="1"/>)",
         {unknown("Zed", "Zoom"), unknown("Alpha", "Zoom")}},
        // Objects without a name are told by their class: a thousand of
        // them would otherwise fill the list with one line.
        {"each once",
         R"(<TSerBox Zoom="1"/><TSerBox Zoom="2"/><TSerBox Name="B" Zoom="3"/>)",
         {unknown("TSerBox", "Zoom"), unknown("B", "Zoom")}},
        // References are resolved once the whole tree is read.
        {"references after the attributes",
         R"(<TSerBox Name="A" Link="Nobody"/><TSerBox Name="B" Zoom="1"/>)",
         {unknown("B", "Zoom"), noObject("A.Link", "Nobody")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TSerReport report;
        const Loaded loaded = load(report, onPage(c.boxes));
        EXPECT_EQ(loaded.warnings, c.warnings);
        EXPECT_TRUE(loaded.errors.isEmpty()) << loaded.errors.join(';').toStdString();
    }
}

TEST_F(SerializerWarnings, WhatWasDroppedDoesNotStopTheRestOfTheObject)
{
    TSerReport report;
    const Loaded loaded = load(
        report, onPage(R"(<TSerBox Name="Box1" Colour="5" Left="3" Link="Nobody" Top="4"/>)"));
    const auto *box = qobject_cast<TSerBox *>(report.findComponent(QStringLiteral("Box1")));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->left(), 3);
    EXPECT_EQ(box->top(), 4);
    EXPECT_EQ(box->link(), nullptr);
    EXPECT_EQ(loaded.warnings.size(), 2);
}

TEST_F(SerializerWarnings, KeptBesideTheErrorsWhenTheFileEndsEarly)
{
    // The document is cut before the second box: the first box was read,
    // and so was what it dropped.
    const QByteArray whole = onPage(R"(<TSerBox Name="Box1" Zoom="1" Left="x"/>)"
                                    R"(<TSerBox Name="Box2" Left="5"/>)");
    TSerReport report;
    const Loaded loaded = load(report, whole.left(whole.indexOf("<TSerBox Name=\"Box2\"")));
    EXPECT_EQ(loaded.warnings, QStringList{unknown("Box1", "Zoom")});
    ASSERT_EQ(loaded.errors.size(), 2) << loaded.errors.join(';').toStdString();
    EXPECT_EQ(loaded.errors[0], QStringLiteral("'x' is not a valid floating point value"));
    EXPECT_TRUE(loaded.errors[1].startsWith(QStringLiteral("The file ended")))
        << loaded.errors[1].toStdString();
}

TEST_F(SerializerWarnings, AddedToTheCallersListAndNoneForAFileThatIsNoTemplate)
{
    TSerReport report;
    QBuffer buffer;
    buffer.setData(onPage(R"(<TSerBox Name="Box1" Zoom="1"/>)"));
    buffer.open(QIODevice::ReadOnly);
    QStringList warnings{QStringLiteral("from before")};
    pgx::loadComponentFromStream(&report, &buffer, &warnings);
    EXPECT_EQ(warnings, (QStringList{QStringLiteral("from before"), unknown("Box1", "Zoom")}));

    // Nothing was read from a document that is not well formed.
    QBuffer broken;
    broken.setData(kHeader + R"(<TSerReport Zoom="1"><a></b></TSerReport>)");
    broken.open(QIODevice::ReadOnly);
    warnings.clear();
    EXPECT_THROW(pgx::loadComponentFromStream(&report, &broken, &warnings), pgx::Error);
    EXPECT_TRUE(warnings.isEmpty());
}

}   // namespace
