// The inspector's plain parts: value texts, the editor registry, rows built
// from the reflection, several selected objects, and what setting a value
// does to the report and its undo history.

#include "designer/DesignerTestSupport.h"
#include "support/ScriptedPrompts.h"

#include "designer/form/ValueTexts.h"
#include "designer/inspector/InspectorRegistries.h"
#include "designer/inspector/PropertyEditors.h"
#include "designer/inspector/ScriptScaffolding.h"
#include "designer/inspector/TpgxPropertyList.h"
#include "objects/ReportRuntime.h"
#include "platform/Error.h"
#include "platform/format/NumberText.h"
#include "report/root/TpgxReport.h"
#include "report/views/TpgxPictureView.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

namespace pgx::test {
namespace {

using namespace pgx::designer;
using namespace pgx::designer::valuetext;

struct Inspected : DataReport
{
    // The editors' dialogs, answered as the test says.
    ScriptedPrompts prompts;
    ScopedUserPrompts usePrompts{prompts};
    EditorEnvironment env;
    QList<std::pair<int, int>> caret;   // where the code page was shown

    Inspected()
    {
        registerDesignerEditors();
        env.model = model.get();
        env.showCode = [this](int line, int column) { caret << std::pair{line, column}; };
    }
    std::unique_ptr<TpgxPropertyList> rows(const QList<TpgxComponent *> &objects) const
    {
        return TpgxPropertyList::build(objects, env);
    }
    QByteArray saved()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        r.report.saveToStream(&buffer);
        return buffer.data();
    }
};

TEST(ValueTexts, NumbersCharactersAndIdentifiers)
{
    struct Row
    {
        double value;
        const char *text;
    };
    // Shortest decimals, never an exponent or spurious digits for everyday values.
    for (const Row &row :
         {Row{1, "1"}, Row{2.5, "2.5"}, Row{37.7953, "37.7953"}, Row{-0.25, "-0.25"}, Row{0, "0"},
          Row{1000000, "1000000"}, Row{0.1 + 0.2, "0.30000000000000004"}})
        EXPECT_EQ(format::decimalText(row.value), QLatin1String(row.text)) << row.text;

    // Comma or point, blanks trimmed; anything else is no number.
    EXPECT_EQ(format::parseDecimalText(QStringLiteral(" 2,5 ")), 2.5);
    EXPECT_EQ(format::parseDecimalText(QStringLiteral("2.5")), 2.5);
    for (const char *bad : {"", "abc", "2,5,1", "nan", "inf", "1e999"})
        EXPECT_FALSE(format::parseDecimalText(QLatin1String(bad))) << bad;

    // Characters below 33 as "#n"; typed back the same ways.
    EXPECT_EQ(characterText(9), QStringLiteral("#9"));
    EXPECT_EQ(characterText(32), QStringLiteral("#32"));
    EXPECT_EQ(characterText('A'), QStringLiteral("A"));
    EXPECT_EQ(parseCharacter(QStringLiteral("#9")), 9);
    EXPECT_EQ(parseCharacter(QString()), 0);
    EXPECT_EQ(parseCharacter(QStringLiteral("x")), int('x'));
    EXPECT_FALSE(parseCharacter(QStringLiteral("xy")));
    EXPECT_FALSE(parseCharacter(QStringLiteral("#x")));

    // Modal results 0-10 by name, others as numbers.
    EXPECT_EQ(identifierText(modalResults(), 1), QStringLiteral("mrOk"));
    EXPECT_EQ(identifierText(modalResults(), 10), QStringLiteral("mrYesToAll"));
    EXPECT_EQ(identifierText(modalResults(), 11), QStringLiteral("11"));
    EXPECT_EQ(parseIdentifier(modalResults(), QStringLiteral("MRCANCEL")), 2);
    EXPECT_FALSE(parseIdentifier(modalResults(), QStringLiteral("mrMaybe")));

    // Colours by name (named and system colours) or number.
    EXPECT_EQ(colorText(0x0000FF), QStringLiteral("clRed"));
    EXPECT_EQ(colorText(kClTransparent), QStringLiteral("clNone"));
    EXPECT_EQ(colorText(0x123456), QStringLiteral("1193046"));
    EXPECT_EQ(parseColor(QStringLiteral("clblue")), 0xFF0000);
    EXPECT_EQ(parseColor(QStringLiteral("$00FF00")), 0x00FF00);
    EXPECT_EQ(parseColor(colorText(-16777201)), -16777201);   // a system colour reads back
    EXPECT_FALSE(parseColor(QStringLiteral("reddish")));

    EXPECT_EQ(setText({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, 5),
              QStringLiteral("[a,c]"));
}

TEST(ValueTexts, UnitsRoundTripWithoutSpuriousDigits)
{
    struct Row
    {
        DesignUnits units;
        Axis axis;
        double pixels;
        const char *text;
    };
    const Row rows[] = {
        // 1 cm in the report's constant shows as 1, not 0.99999989.
        {DesignUnits::Centimetres, Axis::X, 37.7953, "1"},
        {DesignUnits::Centimetres, Axis::X, 94.48818897637796, "2.5"},
        {DesignUnits::Inches, Axis::Y, 48, "0.5"},
        {DesignUnits::Pixels, Axis::X, 94.488, "94.488"},
        // A character cell is 9.6 wide and 17 high.
        {DesignUnits::Characters, Axis::X, 19.2, "2"},
        {DesignUnits::Characters, Axis::Y, 34, "2"},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(unitsText(pixelsToUnits(row.pixels, row.units, row.axis)),
                  QLatin1String(row.text))
            << row.text;
        EXPECT_NEAR(
            unitsToPixels(*format::parseDecimalText(QLatin1String(row.text)), row.units, row.axis),
            row.pixels, 1e-3)
            << row.text;
    }
    EXPECT_EQ(unitsText(millimetresToUnits(210, DesignUnits::Centimetres, Axis::X)),
              QStringLiteral("21"));
}

TEST(PropertyEditorRegistry, NamedRegistrationsWinAndTheOldestTypeRegistrationOtherwise)
{
    registerDesignerEditors();
    TpgxPropertyEditorCollection editors;   // a registry of the test's own
    const auto tagged = [](int tag) {
        return [tag](const EditorEnvironment &env) {
            auto editor = std::make_unique<IntegerEditor>(env);
            editor->setRowHeight(tag);
            return editor;
        };
    };
    editors.registerEditor(QStringLiteral("Integer"), nullptr, {}, tagged(1));
    editors.registerEditor(QStringLiteral("integer"), nullptr, {}, tagged(2));
    editors.registerEditor({}, &TpgxMemoView::staticMetaObject, QStringLiteral("Rotation"),
                           tagged(3));
    editors.hide(&TpgxReport::staticMetaObject, QStringLiteral("Tag"));
    TpgxReport report;
    TpgxMemoView memo;
    TpgxPictureView picture;
    const EditorEnvironment env;
    const auto heightOf = [&](const QObject *object, const char *name) {
        const auto *item = editors.find(QStringLiteral("Integer"), object, QLatin1String(name));
        return !item ? 0 : item->editor ? item->editor(env)->rowHeight() : -1;
    };
    EXPECT_EQ(heightOf(&memo, "Rotation"), 3);      // by class and name
    EXPECT_EQ(heightOf(&memo, "ROTATION"), 3);      // names ignore case
    EXPECT_EQ(heightOf(&picture, "Rotation"), 1);   // another class: the oldest type registration
    EXPECT_EQ(heightOf(&report, "Tag"), -1);        // hidden for the report
    EXPECT_EQ(heightOf(&memo, "Tag"), 1);           // but not for others
    EXPECT_EQ(editors.find(QStringLiteral("Extended"), &memo, QStringLiteral("Left")), nullptr);
}

TEST(PropertyRows, AlphabeticalFromTheReflectionWithSubLists)
{
    Inspected d;
    const auto list = d.rows({d.memo});
    const QStringList names = d.rows({d.memo})->names();
    QStringList sorted = names;
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(names, sorted);
    for (const char *name : {"Name", "Left", "Font", "Frame", "DisplayFormat", "HAlign", "Memo"})
        EXPECT_TRUE(names.contains(QLatin1String(name))) << name;
    // Hidden for text objects, or not a row of the grid.
    for (const char *name : {"DataSetName", "FirstParaBreak", "GroupIndex"})
        EXPECT_FALSE(names.contains(QLatin1String(name))) << name;

    TpgxPropertyItem *font = list->find(u"Font");
    ASSERT_TRUE(font && font->subList);
    EXPECT_TRUE(font->subList->find(u"Size"));
    EXPECT_TRUE(font->subList->find(u"Style"));
    EXPECT_FALSE(font->subList->find(u"Height"));   // hidden for fonts
    EXPECT_EQ(font->editor->valueText(), QStringLiteral("(TpgxFont)"));
    TpgxPropertyItem *style = font->subList->find(u"Style");
    ASSERT_TRUE(style->subList);
    EXPECT_EQ(style->subList->names(),
              (QStringList{"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}));
    EXPECT_TRUE(list->find(u"Frame")->subList->find(u"Typ"));
    EXPECT_TRUE(list->find(u"DisplayFormat")->subList->find(u"Kind"));

    // Events go to their own tab.
    const auto events = list->takeEvents();
    EXPECT_TRUE(events->find(u"OnBeforePrint"));
    EXPECT_FALSE(list->find(u"OnBeforePrint"));
}

TEST(PropertyRows, SeveralObjectsShareOnlyMultiObjectRows)
{
    Inspected d;
    auto *picture = place<TpgxPictureView>(d.r.band, 0, 0, 40, 40);
    picture->setName(QStringLiteral("Picture1"));
    d.memo->setLeft(10);
    picture->setLeft(10);
    d.memo->setTop(5);
    picture->setTop(6);
    d.model->reload();
    const auto list = d.rows({d.memo, picture});
    const QStringList names = list->names();
    EXPECT_FALSE(names.contains(QStringLiteral("Name")));      // one object only
    EXPECT_FALSE(names.contains(QStringLiteral("HAlign")));    // text objects only
    EXPECT_FALSE(names.contains(QStringLiteral("Picture")));   // not for several
    EXPECT_TRUE(names.contains(QStringLiteral("Left")));
    EXPECT_TRUE(names.contains(QStringLiteral("Frame")));
    // Equal values show, different ones are blank.
    EXPECT_EQ(list->find(u"Left")->editor->valueText(), QStringLiteral("0.26458"));
    EXPECT_EQ(list->find(u"Top")->editor->valueText(), QString());

    // One change to both is one undo step.
    list->find(u"Top")->editor->setValueText(QStringLiteral("1"));
    EXPECT_NEAR(d.find(QStringLiteral("Memo1"))->top(), kTestCm * 96 / 2.54 / kTestCm * 1, 0.01);
    EXPECT_NEAR(d.find(QStringLiteral("Picture1"))->top(), 37.795, 0.001);
    d.model->undo();
    EXPECT_EQ(d.find(QStringLiteral("Memo1"))->top(), 5);
    EXPECT_EQ(d.find(QStringLiteral("Picture1"))->top(), 6);
    EXPECT_FALSE(d.model->canUndo());
}

TEST(PropertyEditing, ValuesTypedInTheDesignersUnits)
{
    Inspected d;
    d.memo->setWidth(kTestCm);   // 1 cm
    const auto list = d.rows({d.memo});
    EXPECT_EQ(list->find(u"Width")->editor->valueText(), QStringLiteral("1"));
    list->find(u"Left")->editor->setValueText(QStringLiteral("2,5"));
    EXPECT_NEAR(d.memo->left(), 94.48818897, 1e-6);
    EXPECT_EQ(list->find(u"Left")->editor->valueText(), QStringLiteral("2.5"));

    d.env.units = DesignUnits::Pixels;
    const auto inPixels = d.rows({d.memo});
    EXPECT_EQ(inPixels->find(u"Left")->editor->valueText(), QStringLiteral("94.48819"));
}

TEST(PropertyEditing, InvalidTextKeepsTheValueAndRecordsNothing)
{
    Inspected d;
    d.memo->setLeft(20);
    const auto list = d.rows({d.memo});
    struct Row
    {
        const char *property;
        const char *text;
    };
    const Row rows[] = {{"Left", "two"},      {"HAlign", "haSideways"}, {"Rotation", "9x"},
                        {"Color", "reddish"}, {"DataSet", "Nowhere"},   {"FlowTo", "Memo99"},
                        {"WordWrap", "Maybe"}};
    const QByteArray before = d.saved();
    for (const Row &row : rows) {
        TpgxPropertyItem *item = list->find(QLatin1String(row.property));
        ASSERT_TRUE(item) << row.property;
        const QString old = item->editor->valueText();
        try {
            item->editor->setValueText(QLatin1String(row.text));
            ADD_FAILURE() << row.property << " took " << row.text;
        } catch (const pgx::Error &error) {
            EXPECT_EQ(error.message(), QStringLiteral("Invalid property value")) << row.property;
        }
        EXPECT_EQ(item->editor->valueText(), old) << row.property;
    }
    EXPECT_EQ(d.saved(), before);
    EXPECT_FALSE(d.model->canUndo());
}

TEST(PropertyEditing, KindsOfValuesAsTheyShowAndAreTyped)
{
    Inspected d;
    const auto list = d.rows({d.memo});
    struct Row
    {
        const char *property;
        const char *typed;
        const char *shown;
    };
    const Row rows[] = {
        {"HAlign", "hacenter", "haCenter"},    {"Rotation", " 90 ", "90"},
        {"Color", "clYellow", "clYellow"},     {"Color", "255", "clRed"},
        {"WordWrap", "false", "False"},        {"CharSpacing", "1,25", "1.25"},
        {"DataSet", "Customers", "Customers"}, {"DataSet", "", "(Not assigned)"},
        {"Style", "Heading", "Heading"},
    };
    for (const Row &row : rows) {
        TpgxPropertyItem *item = list->find(QLatin1String(row.property));
        ASSERT_TRUE(item) << row.property;
        item->editor->setValueText(QLatin1String(row.typed));
        EXPECT_EQ(item->editor->valueText(), QLatin1String(row.shown)) << row.property;
    }
    // Set members are rows of their own.
    TpgxPropertyItem *style = list->find(u"Font")->subList->find(u"Style");
    style->subList->find(u"fsItalic")->editor->setValueText(QStringLiteral("True"));
    EXPECT_EQ(style->editor->valueText(), QStringLiteral("[fsItalic]"));
    EXPECT_EQ(list->find(u"Font")->subList->find(u"Charset")->editor->valueText(),
              QStringLiteral("DEFAULT_CHARSET"));
    // Pictures: nothing yet.
    auto *picture = place<TpgxPictureView>(d.r.band, 0, 0, 40, 40);
    EXPECT_EQ(d.rows({picture})->find(u"Picture")->editor->valueText(),
              QStringLiteral("(Not assigned)"));
}

TEST(PropertyEditing, ADataSetOrFieldRewritesTheTextOfABoundTextObject)
{
    Inspected d;
    d.memo->setDataField(QStringLiteral("City"));
    const auto list = d.rows({d.memo});
    EXPECT_EQ(list->find(u"DataSet")->editor->values(),
              (QStringList{"(Not assigned)", "Customers"}));
    list->find(u"DataSet")->editor->setValueText(QStringLiteral("customers"));
    EXPECT_EQ(d.memo->memo(), QStringList{QStringLiteral("[Customers.\"City\"]")});
    EXPECT_EQ(list->find(u"DataField")->editor->values(),
              (QStringList{"Name", "City", "Company Name"}));
    list->find(u"DataField")->editor->setValueText(QStringLiteral("Company Name"));
    EXPECT_EQ(d.memo->memo(), QStringList{QStringLiteral("[Customers.\"Company Name\"]")});
}

TEST(PropertyEditing, HidingTagOfTheReportHidesItForTheReportOnly)
{
    Inspected d;
    // The report's own rows: its option blocks less their hidden members.
    const auto report = d.rows({&d.r.report});
    TpgxPropertyItem *engine = report->find(u"EngineOptions");
    ASSERT_TRUE(engine && engine->subList);
    EXPECT_TRUE(engine->subList->find(u"DoublePass"));
    EXPECT_FALSE(engine->subList->find(u"MaxMemSize"));
    TpgxPropertyItem *printer = report->find(u"PrintOptions")->subList->find(u"Printer");
    EXPECT_EQ(printer->editor->values().value(0), QStringLiteral("Default"));
    EXPECT_FALSE(report->find(u"ScriptText"));
    EXPECT_FALSE(d.rows({&d.r.report})->find(u"Tag"));
    EXPECT_FALSE(d.rows({&d.r.report})->find(u"Name"));
    EXPECT_TRUE(d.rows({d.memo})->find(u"Tag"));
    EXPECT_TRUE(d.rows({d.r.page})->find(u"Tag"));
}

TEST(PropertyEditing, ASetterFailingOnTheSecondObjectKeepsTheFirstChangeAsOneStep)
{
    Inspected d;
    auto *second = place<TpgxMemoView>(d.r.band, 0, 0, 40, 20);
    second->setName(QStringLiteral("Memo2"));
    auto *third = place<TpgxMemoView>(d.r.band, 0, 0, 40, 20);
    third->setName(QStringLiteral("Memo3"));
    d.model->reload();
    const auto list = d.rows({d.memo, second, third});
    // Pointing Memo2 at itself fails (a text object cannot flow into
    // itself); Memo1 already flows into Memo2 by then.
    TpgxPropertyItem *flow = list->find(u"FlowTo");
    ASSERT_TRUE(flow);
    EXPECT_THROW(flow->editor->setValueText(QStringLiteral("Memo2")), pgx::Error);
    EXPECT_EQ(d.memo->flowTo(), second);
    EXPECT_EQ(third->flowTo(), nullptr);   // not reached
    EXPECT_TRUE(d.model->canUndo());
    d.model->undo();
    EXPECT_EQ(d.find<TpgxMemoView>(QStringLiteral("Memo1"))->flowTo(), nullptr);
    EXPECT_FALSE(d.model->canUndo());
}

TEST(PropertyEditing, APictureEntersThePictureCache)
{
    Inspected d;
    auto *picture = place<TpgxPictureView>(d.r.band, 0, 0, 40, 40);
    picture->setName(QStringLiteral("Picture1"));
    d.model->reload();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("dot.png"));
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(file));
    d.prompts.fileNames = {file};
    const auto list = d.rows({picture});
    TpgxPropertyItem *item = list->find(u"Picture");
    EXPECT_TRUE(item->editor->editValue());
    EXPECT_EQ(item->editor->valueText(), QStringLiteral("(Picture)"));
    EXPECT_EQ(d.model->pictures().count(), 1);
    // Undo and redo give it back from the cache.
    d.model->undo();
    EXPECT_TRUE(d.find<TpgxPictureView>(QStringLiteral("Picture1"))->picture()->isEmpty());
    d.model->redo();
    EXPECT_FALSE(d.find<TpgxPictureView>(QStringLiteral("Picture1"))->picture()->isEmpty());
}

TEST(EventEditor, CreatesTheHandlerWithItsSkeletonAndPutsTheCaretInIt)
{
    struct Row
    {
        const char *language;
        QStringList script;
        QStringList expected;
        int line;
    };
    const Row rows[] = {
        {"PascalScript",
         {"begin", "", "end."},
         {"procedure Memo1OnBeforePrint(Sender: TpgxComponent);", "begin", "", "end;", "", "begin",
          "", "end."},
         3},
        // After the procedures already there, before the main block.
        {"PascalScript",
         {"procedure A;", "begin", "end;", "", "begin", "  if 1 then", "  begin", "  end;", "end."},
         {"procedure A;", "begin", "end;", "",
          "procedure Memo1OnBeforePrint(Sender: TpgxComponent);", "begin", "", "end;", "", "begin",
          "  if 1 then", "  begin", "  end;", "end."},
         7},
        {"C++Script",
         {"{", "", "}"},
         {"void Memo1OnBeforePrint(TpgxComponent Sender)", "{", "", "}", "", "{", "", "}"},
         3},
        // No main block: at the end.
        {"JScript",
         {"var a;"},
         {"var a;", "function Memo1OnBeforePrint(Sender)", "{", "", "}", ""},
         4},
        // An empty script gets the language's empty program first.
        {"PascalScript",
         {},
         {"procedure Memo1OnBeforePrint(Sender: TpgxComponent);", "begin", "", "end;", "", "begin",
          "", "end."},
         3},
    };
    for (const Row &row : rows) {
        Inspected d;
        d.r.report.setScriptLanguage(QLatin1String(row.language));
        d.r.report.setScriptText(row.script);
        d.model->reload();
        const auto events = d.rows({d.memo})->takeEvents();
        TpgxPropertyEditor *editor = events->find(u"OnBeforePrint")->editor.get();
        EXPECT_TRUE(editor->editValue()) << row.language;
        EXPECT_EQ(d.memo->onBeforePrint(), QStringLiteral("Memo1OnBeforePrint"));
        EXPECT_EQ(d.r.report.scriptText(), row.expected) << row.language;
        EXPECT_EQ(d.caret, (QList<std::pair<int, int>>{{row.line, 3}})) << row.language;
        // The handler is offered for the event; the name and script are one step.
        EXPECT_TRUE(editor->values().contains(QStringLiteral("Memo1OnBeforePrint")));
        d.model->undo();
        EXPECT_EQ(d.r.report.scriptText(), row.script);
        EXPECT_EQ(d.find<TpgxMemoView>(QStringLiteral("Memo1"))->onBeforePrint(), QString());
    }
}

TEST(EventEditor, GoesToAnExistingHandlerAndKeepsTheValueWhenCreationFails)
{
    Inspected d;
    d.r.report.setScriptText({"procedure Memo1OnBeforePrint(Sender: TpgxComponent);", "begin",
                              "  x := 1;", "end;", "", "begin", "end."});
    d.memo->setOnBeforePrint(QStringLiteral("Memo1OnBeforePrint"));
    auto events = d.rows({d.memo})->takeEvents();
    EXPECT_FALSE(events->find(u"OnBeforePrint")->editor->editValue());   // nothing changed
    EXPECT_EQ(d.caret, (QList<std::pair<int, int>>{{3, 1}}));

    // A script without its main block: nothing is created, nothing changes.
    d.memo->setOnBeforePrint(QString());
    d.r.report.setScriptText({"x"});
    events = d.rows({d.memo})->takeEvents();
    EXPECT_THROW(events->find(u"OnBeforePrint")->editor->editValue(), pgx::Error);
    EXPECT_EQ(d.memo->onBeforePrint(), QString());
    EXPECT_EQ(d.r.report.scriptText(), QStringList{"x"});
}

TEST(ScriptScaffolding, HandlersFoundAndListedByTheirParameters)
{
    registerDesignerEditors();
    using namespace scaffolding;
    struct Row
    {
        const char *language;
        QStringList script;
        const char *eventType;
        QStringList handlers;   // those that fit the event
        const char *find;
        int at;
    };
    const Row rows[] = {
        {"PascalScript",
         {"procedure A(Sender: TpgxComponent);", "begin", "end;",
          "PROCEDURE b(sender: tpgxcomponent);", "procedure C(var Result: Boolean);", "begin",
          "end."},
         "TpgxNotifyEvent",
         {"A", "b"},
         "c",
         4},
        {"PascalScript",
         {"procedure C(var Result: Boolean);"},
         "TpgxRunDialogsEvent",
         {"C"},
         "A",
         -1},
        {"BasicScript", {"sub Click(Sender)", "end sub"}, "TpgxNotifyEvent", {"Click"}, "Click", 0},
        {"C++Script",
         {"void Key(TpgxComponent Sender, char &Key)"},
         "TpgxKeyPressEvent",
         {"Key"},
         "Key",
         0},
        // An unknown language has no words: nothing is found.
        {"Klingon", {"procedure A(Sender: TpgxComponent);"}, "TpgxNotifyEvent", {}, "A", -1},
    };
    for (const Row &row : rows) {
        const QString language = QLatin1String(row.language);
        EXPECT_EQ(listHandlers(row.script, language, QLatin1String(row.eventType)), row.handlers)
            << row.language;
        EXPECT_EQ(findHandler(row.script, language, QLatin1String(row.find)), row.at)
            << row.language;
    }
    EXPECT_EQ(languageSetting(QStringLiteral("BasicScript"), QStringLiteral("end")),
              QStringLiteral("end sub"));
    EXPECT_EQ(eventParameters(QStringLiteral("TpgxMouseEvent"), QStringLiteral("JScript")),
              QStringLiteral("(Sender, Button, Shift, X, Y)"));
    EXPECT_EQ(emptyProgram(QStringLiteral("C++Script")), (QStringList{"{", "", "}"}));
    EXPECT_EQ(emptyProgram(QStringLiteral("BasicScript")), QStringList());
    // A main block on the first line leaves no room before it.
    QStringList oneLine{QStringLiteral("begin end.")};
    EXPECT_THROW(addHandler(oneLine, QStringLiteral("PascalScript"),
                            QStringLiteral("TpgxNotifyEvent"), QStringLiteral("X")),
                 pgx::Error);
    EXPECT_EQ(oneLine, QStringList{QStringLiteral("begin end.")});
}

TEST(Registries, ObjectsWizardsAndExportFilters)
{
    setUpReportRuntime();   // the objects must be known classes
    registerDesignerEditors();
    registerDesignerEditors();   // twice changes nothing
    const TpgxObjectCollection &objects = pgxObjects();
    int memos = 0;
    int shapes = 0;
    for (const auto &item : objects.items()) {
        memos += item.className == QLatin1String("TpgxMemoView");
        shapes += item.className == QLatin1String("TpgxShapeView");
        if (item.className == QLatin1String("TpgxMemoView")) {
            EXPECT_EQ(item.pageKinds,
                      TpgxObjectCollection::DataPage | TpgxObjectCollection::ReportPage);
        }
        if (item.className == QLatin1String("TpgxPictureView")) {
            EXPECT_EQ(item.pageKinds, TpgxObjectCollection::ReportPage);   // derived
        }
    }
    EXPECT_EQ(memos, 1);
    EXPECT_EQ(shapes, 5);   // five variants by flags
    TpgxObjectCollection own;
    own.registerObject(QStringLiteral("TpgxMemoView"), 2);
    own.registerObject(QStringLiteral("TpgxMemoView"), 2);
    own.registerObject(QStringLiteral("TpgxNoSuchView"), 2);
    EXPECT_EQ(own.items().size(), 1);
    EXPECT_EQ(TpgxObjectCollection::hintText(own.items().first()), QStringLiteral("Text object"));

    TpgxWizardCollection wizards;
    wizards.registerWizard(QStringLiteral("TpgxStandardReportWizard"), 1, true);
    wizards.registerWizard(QStringLiteral("TpgxStandardReportWizard"), 2, false);
    EXPECT_EQ(wizards.items().size(), 1);

    // The preview's filters are the designer's.
    EXPECT_FALSE(pgxExportFilters().filters().isEmpty());
}

}   // namespace
}   // namespace pgx::test
