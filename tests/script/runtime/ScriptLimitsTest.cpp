// What stops a script that real programs would not: recursion bounded by
// the machine stack (deep enough for real programs, an error for runaway
// ones, whatever the frames around each call cost), the ceiling for what
// script values hold together, and a host that asks a script to stop.

#include "script/analyser/AnalyserTestUtil.h"

#include "platform/MainStack.h"
#include "script/runtime/RunHost.h"
#include "script/runtime/StackLimit.h"
#include "script/value/ScriptError.h"
#include "script/value/ScriptMemory.h"
#include "script/value/Variant.h"

#include <gtest/gtest.h>

#include <QtCore/QThread>

#include <sys/resource.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace pgx::script::test {
namespace {

// Restores the whole stack for the thread whatever the test does.
struct StackBudget
{
    explicit StackBudget(std::size_t bytes) { stacklimit::setStackBudget(bytes); }
    ~StackBudget() { stacklimit::setStackBudget(0); }
};

// Runs `body` on a thread of its own with a stack of `bytes`: the limit is
// measured on the thread that runs the script, whatever its stack.
template<class F>
void onStackOf(std::size_t bytes, F body)
{
    std::unique_ptr<QThread> thread(QThread::create(body));
    thread->setStackSize(uint(bytes));
    thread->start();
    thread->wait();
}

TEST(ScriptLimits, DeepRecursionInEveryLanguage)
{
    // A plain recursive count, 10,000 and 100,000 calls deep, given a stack
    // that holds them in every build (sanitizer frames are several times
    // larger): the count-based limit of old stopped it at 1,000.
    const RunCase cases[] = {
        {kP,
         "var r: Integer;\nfunction sum(n: Integer): Integer;\n"
         "begin if n = 0 then Result := 0 else Result := 1 + sum(n - 1) end;\n"
         "begin r := sum(10000) end.",
         "r", "10000"},
        {kC,
         "int r;\nint sum(int n) { if (n == 0) return 0; return 1 + sum(n - 1); }\n"
         "{ r = sum(10000); }",
         "r", "10000"},
        {kB,
         "dim r\nfunction sum(n)\nif n = 0 then\nreturn 0\nend if\nreturn 1 + sum(n - 1)\n"
         "end function\nr = sum(10000)",
         "r", "10000"},
        {kJ,
         "var r;\nfunction sum(n) { if (n == 0) return 0; return 1 + sum(n - 1); }\n"
         "r = sum(10000);",
         "r", "10000"},
        // Ackermann(2, 3): deep and wide.
        {kP,
         "var r: Integer;\nfunction ack(m, n: Integer): Integer;\nbegin\n"
         "  if m = 0 then Result := n + 1\n"
         "  else if n = 0 then Result := ack(m - 1, 1)\n"
         "  else Result := ack(m - 1, ack(m, n - 1))\nend;\nbegin r := ack(2, 3) end.",
         "r", "9"},
    };
    onStackOf(std::size_t(512) << 20, [&] { expectRunValues(cases); });
    // The same programs 100,000 deep.
    std::vector<std::string> deeper;
    std::vector<RunCase> deep;
    for (const RunCase &c : cases) {
        std::string text = c.text;
        const auto at = text.find("sum(10000)");
        if (at == std::string::npos)
            continue;
        deeper.push_back(text.replace(at, 10, "sum(100000)"));
    }
    int i = 0;
    for (const RunCase &c : cases)
        if (std::string(c.text).find("sum(10000)") != std::string::npos)
            deep.push_back({c.language, deeper[size_t(i++)].c_str(), c.global, "100000"});
    ASSERT_EQ(deep.size(), 4u);
#if !defined(__SANITIZE_ADDRESS__)   // that build keeps to 48 MB of stack (StackLimit.cpp)
    onStackOf(std::size_t(512) << 20, [&] { expectRunValues(deep); });
#endif
    // And a runaway recursion ends with the error on such a thread too.
    onStackOf(std::size_t(64) << 20, [] {
        EXPECT_TRUE(runAndRead(kP,
                               "var r: Integer;\nfunction f(n: Integer): Integer;\n"
                               "begin Result := f(n + 1) end;\nbegin r := f(0) end.",
                               "r")
                        .startsWith(QStringLiteral("error: Stack overflow")));
    });
}

// The desktop program runs report scripts on its main thread: with its
// stack limit raised at start-up, 100,000 nested calls fit there too, and a
// runaway recursion still ends with the error.
TEST(ScriptLimits, TheMainThreadHoldsDeepRecursionOnceItsLimitIsRaised)
{
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_STACK, &before), 0);
    const std::size_t limit = raiseMainStackLimit(kMainStackBytes);
    if (limit < kMainStackBytes)
        GTEST_SKIP() << "the hard stack limit is below " << (kMainStackBytes >> 20) << " MB";
    const StackBudget measureAgain(0);   // measured anew at the next call
#if !defined(__SANITIZE_ADDRESS__)       // that build keeps to 48 MB of stack (StackLimit.cpp)
    EXPECT_EQ(runAndRead(kP,
                         "var r: Integer;\nfunction sum(n: Integer): Integer;\n"
                         "begin if n = 0 then Result := 0 else Result := 1 + sum(n - 1) end;\n"
                         "begin r := sum(100000) end.",
                         "r"),
              QStringLiteral("100000"));
#endif
    {
        // Kept to 64 MB so that the runaway ends soon.
        const StackBudget runaway(std::size_t(64) << 20);
        EXPECT_TRUE(runAndRead(kP,
                               "var r: Integer;\nfunction f(n: Integer): Integer;\n"
                               "begin Result := f(n + 1) end;\nbegin r := f(0) end.",
                               "r")
                        .startsWith(QStringLiteral("error: Stack overflow")));
    }
    setrlimit(RLIMIT_STACK, &before);
}

// The error ends the run at the innermost call, and everything is intact
// for the next run; each row surrounds the recursive call with another kind
// of native nesting, which makes every call's frame larger.
TEST(ScriptLimits, RunawayRecursionEndsWithTheScriptError)
{
    const StackBudget budget(2 * 1024 * 1024);
    auto nested = [](const char *open, const char *close, int depth) {
        QString text = QStringLiteral("procedure loop;\nbegin\n");
        for (int i = 0; i < depth; ++i)
            text += QLatin1String(open);
        text += QStringLiteral("loop;\n");
        for (int i = 0; i < depth; ++i)
            text += QLatin1String(close);
        return text + QStringLiteral("end;\nbegin loop end.");
    };
    const QString programs[] = {
        nested("", "", 0),
        nested("try\n", "finally end;\n", 26),
        nested("while True do begin\n", "end;\n", 117),
        nested("if (1 = 1) and (2 = 2) then begin\n", "end;\n", 60),
    };
    for (const QString &text : programs) {
        auto program = compileScript(kP, text);
        ASSERT_EQ(program->errorMessage, QString()) << text.toStdString();
        for (int run = 0; run < 2; ++run) {
            try {
                program->execute();
                ADD_FAILURE() << "no error: " << text.toStdString();
            } catch (const ScriptError &e) {
                EXPECT_EQ(e.className(), QStringLiteral("EStackOverflow")) << text.toStdString();
                EXPECT_TRUE(e.message().startsWith(QStringLiteral("Stack overflow")));
            }
            EXPECT_FALSE(program->running);
            EXPECT_EQ(program->currentScope, nullptr);
        }
    }
}

TEST(ScriptLimits, ReserveFollowsTheLargestCall)
{
    const StackBudget budget(4 * 1024 * 1024);
    // Calls nested inside 40 try blocks each: the reserve grows past its
    // minimum with what one such call costs.
    QString text = QStringLiteral("procedure deep(n: Integer);\nbegin\n");
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("try\n");
    text += QStringLiteral("if n > 0 then deep(n - 1);\n");
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("finally end;\n");
    text += QStringLiteral("end;\nbegin deep(20) end.");
    auto program = compileScript(kP, text);
    ASSERT_EQ(program->errorMessage, QString());
    program->execute();
    EXPECT_GT(stacklimit::tStack.largestCall, 0u);
    EXPECT_GE(stacklimit::tStack.reserve,
              std::max(stacklimit::kMinReserve,
                       stacklimit::kReserveCalls * stacklimit::tStack.largestCall));
    EXPECT_GT(stacklimit::roomLeft(), 0);
}

// Turns the ceiling for script values down for a test, and back.
struct MemoryCeiling
{
    explicit MemoryCeiling(qint64 bytes) { memory::setCeiling(bytes); }
    ~MemoryCeiling() { memory::setCeiling(0); }
};

#define PGX_CEILING_1MB \
    "Out of memory: the script's values would take more than 1 MB (the ceiling for script " \
    "values)"

TEST(ScriptLimits, EndlessGrowthMeetsTheCeiling)
{
    const MemoryCeiling ceiling(1024 * 1024);
    // Every way a script grows meets the ceiling before it allocates, and
    // the ceiling bounds values together, not one at a time: the last row's
    // strings are small. A script's own try can catch the error.
    const RunCase cases[] = {
        {kJ, "var s = \"abcdefghij\";\nwhile (true) s = s + \"abcdefghij\";", "s",
         "error: " PGX_CEILING_1MB " at 2:14"},
        {kP, "var s, t: String;\nbegin s := 'ab'; while True do begin t := s + s; s := t end end.",
         "s", "error: " PGX_CEILING_1MB " at 2:38"},
        {kP,
         "var s, m: String;\nbegin s := 'ab';\n"
         "try while True do s := s + s; except m := ExceptionMessage end end.",
         "m", PGX_CEILING_1MB},
        {kP,
         "var l: TStringList;\nbegin l := TStringList.Create;\n"
         "while True do l.Add('abcdefghij') end.",
         "l", "error: " PGX_CEILING_1MB " at 3:15"},
        {kP,
         "var m: TMemoryStream;\nbegin m := TMemoryStream.Create;\n"
         "while True do m.Write('abcdefghij', 10) end.",
         "m", "error: " PGX_CEILING_1MB " at 3:15"},
        {kP,
         "var a: array[0..0] of Variant; i: Integer;\nbegin i := 1;\n"
         "while True do begin i := i * 2; SetLength(a, i) end end.",
         "a", "error: " PGX_CEILING_1MB " at 3:33"},
        {kP,
         "var a: array[0..29999] of Variant; i: Integer;\nbegin\n"
         "for i := 0 to 29999 do a[i] := 'abcdefghij' + IntToStr(i) end.",
         "a", "error: " PGX_CEILING_1MB " at 3:24"},
    };
    expectRunValues(cases);
}

// What values charge they give back when they go: after a run that built
// strings, arrays, a string list and a memory stream, and the script's
// end, the count is where it was.
TEST(ScriptLimits, ValuesGiveBackWhatTheyCharge)
{
    const QString text = QStringLiteral(
        "var a: array[0..999] of Variant; l: TStringList; m: TMemoryStream; s: String;\n"
        "  i: Integer;\nbegin l := TStringList.Create;\n"
        "  m := TMemoryStream.Create; s := '';\n"
        "  for i := 0 to 999 do begin a[i] := 'abcdefghij' + IntToStr(i); l.Add(a[i]);\n"
        "    m.Write(a[i], 10); s := s + a[i] end;\n"
        "  SetLength(a, 2000); l.Delete(0); l[0] := s\nend.");
    auto run = [&](qint64 *during) {
        auto program = compileScript(kP, text);
        ASSERT_EQ(program->errorMessage, QString());
        program->execute();
        *during = memory::inUse();
    };
    qint64 during = 0;
    run(&during);   // the first run makes what the library keeps for good
    const qint64 before = memory::inUse();
    run(&during);
    // 1,000 strings in the array, the list and the stream, and their join.
    EXPECT_GT(during - before, 4 * 1000 * 20);
    EXPECT_EQ(memory::inUse(), before);
}

// A host that asks the script to stop once it has processed events
// `stopAt` times. Should the script go on regardless, the test fails
// instead of hanging.
class StoppingHost : public TkxRunHost
{
public:
    explicit StoppingHost(int stopAt) : m_stopAt(stopAt) { }
    void processEvents() override { ++events; }
    bool stopRequested() override
    {
        if (events < m_stopAt)
            return false;
        if (++m_asked > 100000)
            throw std::runtime_error("the script went on after it was asked to stop");
        return true;
    }
    int events = 0;

private:
    int m_stopAt;
    int m_asked = 0;
};

TEST(ScriptLimits, AHostStopsScriptsThatNeverEnd)
{
    const struct
    {
        QString language;
        const char *text;
    } cases[] = {
        {kP, "begin while True do ; end."},
        {kP, "var i: Integer;\nbegin repeat i := i + 1 until False end."},
        {kP,
         "var i, n: Integer;\nbegin for i := 0 to 2000000000 do for n := 0 to 2000000000 do ; "
         "end."},
        {kC, "int i;\n{ for (i = 0; i >= 0; i++) { } }"},
        {kJ, "while (true) {}"},
        {kB, "dim i\nfor i = 1 to 2000000000 step 1\nnext"},
        // A loop in a procedure stops its callers: nothing after the call runs.
        {kP,
         "var after: Variant;\nprocedure spin; begin while True do ; end;\n"
         "begin spin; after := 1; while True do ; end."},
        // Recursion without a loop is asked at its calls.
        {kJ, "function f(n) { if (n == 0) return 0; return f(n - 1) + f(n - 1); }\nf(60);"},
        // The outer activations of a recursive procedure, which share the
        // stopped local scope, stop too.
        {kP,
         "procedure p(n: Integer);\nbegin\n  if n > 0 then p(n - 1);\n  while True do ;\nend;\n"
         "begin p(3) end."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        auto program = compileScript(c.language, QString::fromUtf8(c.text));
        ASSERT_EQ(program->errorMessage, QString());
        StoppingHost host(2);
        program->setRunHost(&host);
        EXPECT_NO_THROW(program->execute());
        EXPECT_GE(host.events, 2);   // events were processed while it looped
        EXPECT_FALSE(program->running);
        if (TkxCustomVariable *after = program->find(QStringLiteral("after"))) {
            EXPECT_TRUE(after->stored.isNull());
        }
    }
}

// The keyed messages of the traps that programs from other dialects fall
// into, each followed by the hint that gets them out.
TEST(ScriptLimits, HintsAfterTheKeyedMessages)
{
    struct Case
    {
        QString language;
        const char *text;
        const char *error;
    } cases[] = {
        {kP, "function fact(n: Integer): Integer;\nbegin\n  fact := 1\nend;\nbegin end.",
         "Not enough actual parameters (a function sets its result through Result or return, "
         "not through its own name) at 3:3"},
        {kP, "function f(n: Integer): Integer;\nbegin Result := f end;\nbegin end.",
         "Not enough actual parameters (a function sets its result through Result or return, "
         "not through its own name) at 2:17"},
        // Another function's name is an ordinary missing argument.
        {kP,
         "function g(n: Integer): Integer; begin Result := n end;\n"
         "function f(n: Integer): Integer;\nbegin Result := g end;\nbegin end.",
         "Not enough actual parameters at 3:17"},
        {kJ, "var n = 5;\nvar s = \"n=\" + 5;",
         "Incompatible types: convert the number with IntToStr() to join it to a string at 2:15"},
        {kJ, "var s = 1.5 + \"x\";",
         "Incompatible types: convert the number with FloatToStr() to join it to a string at 1:14"},
        {kP, "var dec: Integer;\nbegin end.",
         "Identifier redeclared: 'dec' (a library name: choose another name) at 1:5"},
        {kP, "var x: Integer; x: String;\nbegin end.", "Identifier redeclared: 'x' at 1:17"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(compileError(c.language, QString::fromUtf8(c.text)).toStdString(),
                  std::string(c.error))
            << c.text;
}

// A block left open at the end of the file is reported on the file's last
// line, at its last character.
TEST(ScriptLimits, EndOfFileErrorsNameTheLastLine)
{
    struct Case
    {
        QString language;
        const char *text;
        const char *position;
    } cases[] = {
        {kP, "begin\n  x := 1;\n  x := 2;", "3:9"},
        {kP, "begin\n  if x = 1 then begin\n    x := 2;\n  end;", "4:6"},
        {kC, "{\n  x = 1;\n  x = 2;", "3:8"},
        {kJ, "if (1 == 1) {\n  x = 1;\n  x = 2;", "3:8"},
        {kB, "If 1 = 1 Then\n  x = 1\n  x = 2", "3:7"},
    };
    for (const Case &c : cases) {
        const QString error = compileError(c.language, QString::fromUtf8(c.text));
        EXPECT_TRUE(error.endsWith(QStringLiteral(" at ") + QLatin1String(c.position)))
            << c.language.toStdString() << ": " << c.text << " -> " << error.toStdString();
    }
}

}   // namespace
}   // namespace pgx::script::test
