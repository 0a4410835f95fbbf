// Every file a script opens goes through its file-access policy: each file
// class against the places a stranger's template would try.
#include "../registry/LibraryFixture.h"
#include "support/FileAccessSandbox.h"

#include "script/analyser/ScriptAnalyser.h"
#include "script/library/SysFunctions.h"

#include <QtCore/QFileInfo>

#include <functional>

using namespace pgx::script;
using namespace pgx::script::test;
using pgx::test::FileAccessSandbox;

namespace {

using Op = std::function<void(LibraryScript &s, const Variant &path)>;

struct NamedOp
{
    const char *name;
    Op op;
};

// What a script does with a file name, one way per class.
const NamedOp kReads[] = {
    {"TStringList.LoadFromFile",
     [](LibraryScript &s, const Variant &p) {
         s.member(s.create(QStringLiteral("TStringList")), QStringLiteral("LoadFromFile"), {p});
     }},
    {"TMemoryStream.LoadFromFile",
     [](LibraryScript &s, const Variant &p) {
         s.member(s.create(QStringLiteral("TMemoryStream")), QStringLiteral("LoadFromFile"), {p});
     }},
    {"TFileStream fmOpenRead",
     [](LibraryScript &s, const Variant &p) {
         s.create(QStringLiteral("TFileStream"), {p, "fmOpenRead"});
     }},
    {"TFileStream fmOpenReadWrite",
     [](LibraryScript &s, const Variant &p) {
         s.create(QStringLiteral("TFileStream"), {p, "fmOpenReadWrite"});
     }},
    {"TMemIniFile.Create",
     [](LibraryScript &s, const Variant &p) { s.create(QStringLiteral("TMemIniFile"), {p}); }},
    {"TkxXMLDocument.LoadFromFile",
     [](LibraryScript &s, const Variant &p) {
         s.member(s.create(QStringLiteral("TkxXMLDocument")), QStringLiteral("LoadFromFile"), {p});
     }},
};

const NamedOp kWrites[] = {
    {"TStringList.SaveToFile",
     [](LibraryScript &s, const Variant &p) {
         s.member(s.create(QStringLiteral("TStringList")), QStringLiteral("SaveToFile"), {p});
     }},
    {"TMemoryStream.SaveToFile",
     [](LibraryScript &s, const Variant &p) {
         s.member(s.create(QStringLiteral("TMemoryStream")), QStringLiteral("SaveToFile"), {p});
     }},
    {"TFileStream fmCreate",
     [](LibraryScript &s, const Variant &p) {
         s.member(s.create(QStringLiteral("TFileStream"), {p, "fmCreate"}), QStringLiteral("Free"));
     }},
    {"TIniFile.WriteString",
     [](LibraryScript &s, const Variant &p) {
         s.member(s.create(QStringLiteral("TIniFile"), {p}), QStringLiteral("WriteString"),
                  {"'S'", "'K'", "'V'"});
     }},
    // Written when freed: the refusal must not vanish in the destructor.
    {"TMemIniFile.Free",
     [](LibraryScript &s, const Variant &p) {
         const Variant ini = s.create(QStringLiteral("TMemIniFile"), {p});
         s.member(ini, QStringLiteral("WriteString"), {"'S'", "'K'", "'V'"});
         s.member(ini, QStringLiteral("Free"));
     }},
    {"TkxXMLDocument.SaveToFile",
     [](LibraryScript &s, const Variant &p) {
         const Variant doc = s.create(QStringLiteral("TkxXMLDocument"));
         s.set(s.member(doc, QStringLiteral("Root")), QStringLiteral("Name"),
               Variant::fromString8(QStringLiteral("a")));
         s.member(doc, QStringLiteral("SaveToFile"), {p});
     }},
};

QString notAllowed(const QString &path)
{
    return QStringLiteral("Access to '%1' is not allowed").arg(path);
}

TEST(ScriptFileAccess, ReadsReachOnlyRegularFilesBelowAllowedFolders)
{
    FileAccessSandbox box;
    box.write("allowed/ok.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?><a/>");
    const struct
    {
        const char *name;
        QString path;
        bool allowed;
    } places[] = {
        {"passwd", QStringLiteral("/etc/passwd"), false},
        {"environment", QStringLiteral("/proc/self/environ"), false},
        {"0600 file outside", box.path("outside/secret.txt"), false},
        // Refused before it is opened: nothing waits for a writer.
        {"fifo in an allowed folder", box.path("allowed/fifo"), false},
        // Refused before anything is read, not once memory is gone.
        {"endless device", QStringLiteral("/dev/zero"), false},
        {"link out of an allowed folder", box.path("allowed/link-out"), false},
        {"dot dot out", box.path("allowed/../outside/secret.txt"), false},
        {"temporary file of someone else", box.path("temp/stale.txt"), false},
        {"allowed", box.path("allowed/ok.xml"), true},
    };
    for (const NamedOp &op : kReads) {
        for (const auto &place : places) {
            SCOPED_TRACE(std::string(op.name) + " " + place.name);
            LibraryScript s;
            s.script.setFileAccess(box.policy());
            const QString error = errorOf([&] { op.op(s, Variant::fromString8(place.path)); });
            // Opening for writing too needs a writable folder.
            const bool writes = QByteArray(op.name).contains("ReadWrite");
            if (place.allowed && !writes) {
                EXPECT_EQ(error, QString());
            } else {
                EXPECT_EQ(error, notAllowed(place.path));
            }
        }
    }
}

TEST(ScriptFileAccess, WritesReachOnlyWritableFoldersAndTheTemporaryFolder)
{
    FileAccessSandbox box;
    const struct
    {
        const char *name;
        const char *file;   // in the sandbox, unless absolute
        bool allowed;
    } places[] = {
        {"system folder", "/etc/pgx-script-test.txt", false},
        {"template folder", "allowed/new.txt", false},
        {"outside", "outside/new.txt", false},
        {"link out of a writable folder", "writable/dangling", false},
        {"dot dot out", "writable/../outside/new.txt", false},
        {"allowed by the user", "writable/new.txt", true},
        {"temporary folder", "temp/new.txt", true},
    };
    for (const NamedOp &op : kWrites) {
        for (const auto &place : places) {
            SCOPED_TRACE(std::string(op.name) + " " + place.name);
            const QString path
                = place.file[0] == '/' ? QString::fromLatin1(place.file) : box.path(place.file);
            const bool link = QByteArray(place.name).startsWith("link");
            if (!link)
                QFile::remove(path);
            LibraryScript s;
            s.script.setFileAccess(box.policy());
            const QString error = errorOf([&] { op.op(s, Variant::fromString8(path)); });
            if (place.allowed) {
                EXPECT_EQ(error, QString());
                EXPECT_TRUE(QFileInfo(path).isFile());
            } else {
                // A link to nothing stays one: the name is no file to create.
                if (link) {
                    EXPECT_FALSE(error.isEmpty());
                } else {
                    EXPECT_EQ(error, notAllowed(path));
                }
                EXPECT_FALSE(QFileInfo::exists(path));
            }
        }
    }
    EXPECT_FALSE(QFileInfo::exists(box.path("outside/made.txt")));
}

TEST(ScriptFileAccess, WhatAScriptWroteToTheTemporaryFolderItMayReadBack)
{
    FileAccessSandbox box;
    LibraryScript s;
    s.script.setFileAccess(box.policy());
    const Variant path = Variant::fromString8(box.path("temp/mine.txt"));
    const Variant out = s.create(QStringLiteral("TStringList"));
    s.set(out, QStringLiteral("Text"), Variant::fromString8(QStringLiteral("kept")));
    s.member(out, QStringLiteral("SaveToFile"), {path});
    const Variant in = s.create(QStringLiteral("TStringList"));
    EXPECT_EQ(errorOf([&] { s.member(in, QStringLiteral("LoadFromFile"), {path}); }), QString());
    EXPECT_EQ(s.member(in, QStringLiteral("Text")).toString(), QStringLiteral("kept\r\n"));
}

TEST(ScriptFileAccess, ARefusalIsAFileErrorScriptsCanCatch)
{
    installScriptAnalyser();
    registerLibraryModules();
    FileAccessSandbox box;
    TkxScript program;
    program.setFileAccess(box.policy());
    program.setLines({QStringLiteral("var l: TStringList; caught, kind: String;"),
                      QStringLiteral("begin"), QStringLiteral("  l := TStringList.Create;"),
                      QStringLiteral("  try l.LoadFromFile('/etc/passwd');"),
                      QStringLiteral("  except caught := ExceptionMessage;"),
                      QStringLiteral("    kind := ExceptionClassName; end;"),
                      QStringLiteral("end.")});
    ASSERT_TRUE(program.compile()) << qPrintable(program.errorMessage);
    program.execute();
    EXPECT_EQ(program.findLocal(QStringLiteral("caught"))->stored.toString(),
              notAllowed(QStringLiteral("/etc/passwd")));
    EXPECT_EQ(program.findLocal(QStringLiteral("kind"))->stored.toString(),
              QStringLiteral("EFOpenError"));
}

TEST(ScriptFileAccess, UnitsAreReadBelowTheUnitFolderOrWhereThePolicyAllows)
{
    installScriptAnalyser();
    registerLibraryModules();
    FileAccessSandbox box;
    box.write("allowed/sub/near.pas", "begin end.");
    box.write("allowed/lib.pas", "begin end.");
    box.write("outside/far.pas", "begin end.");
    const struct
    {
        const char *unit;
        QString error;
    } cases[] = {
        {"near.pas", QString()},
        {"../lib.pas", QString()},   // beside the unit folder, where the policy reads
        {"../../outside/far.pas", notAllowed(box.path("allowed/sub/../../outside/far.pas"))},
        {"/etc/passwd", notAllowed(QStringLiteral("/etc/passwd"))},
        {"/proc/self/environ", notAllowed(QStringLiteral("/proc/self/environ"))},
        {"../fifo", notAllowed(box.path("allowed/sub/../fifo"))},
        {"missing.pas", QStringLiteral("Unit 'missing.pas' not found")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.unit);
        TkxScript program;
        program.setFileAccess(box.policy());
        program.setUnitFolder(box.path("allowed/sub"));
        program.setLines({QStringLiteral("uses '%1';").arg(QLatin1String(c.unit)),
                          QStringLiteral("begin end.")});
        program.compile();
        EXPECT_EQ(program.errorMessage, c.error);
    }
}

}   // namespace
