#include "designer/DesignerFormSupport.h"

#include "designer/commands/DesignerCommands.h"
#include "designer/model/DesignerModel.h"
#include "preview/dialogs/TpgxSearchDialog.h"
#include "report/views/TpgxMemoView.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

#include <QtTest/QTest>

namespace pgx::test {
namespace {

using designer::DesignerCommand;
using Each = UserPrompts::EachAnswer;

// The search dialog answered by the test: what it is given is typed in and
// OK pressed; what the dialog showed is remembered.
struct SearchAnswers
{
    QString text;
    QString with;
    bool fromTop = false;
    bool replaceRowShown = false;
    bool fromTopEnabled = false;
    int asked = 0;
    explicit SearchAnswers(ScriptedPrompts &prompts)
    {
        prompts.onDialog = [this](QDialog &window) {
            auto &dialog = dynamic_cast<preview::TpgxSearchDialog &>(window);
            ++asked;
            replaceRowShown = dialog.replaceMode();
            fromTopEnabled = dialog.fromBeginningBox->isEnabled();
            dialog.textEdit->setText(text);
            dialog.replaceEdit->setText(with);
            dialog.fromBeginningBox->setChecked(fromTop);
            return int(QDialog::Accepted);
        };
    }
};

TEST(DesignerSearch, ReplaceInTheCodeAsksForEachOccurrence)
{
    Designer d;
    d.report.setScriptText(
        {QStringLiteral("begin"), QStringLiteral("  total := total + 1;"), QStringLiteral("end.")});
    d.open();
    d.form->showPage(nullptr);
    d.form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.form.get()));
    QPlainTextEdit *code = d.form->codeEditor();
    code->moveCursor(QTextCursor::End);

    SearchAnswers search(d.prompts);
    search.text = QStringLiteral("TOTAL");
    search.with = QStringLiteral("sum");
    search.fromTop = true;
    d.prompts.eachAnswers = {Each::No, Each::Yes};
    QTest::keyClick(d.form.get(), Qt::Key_R, Qt::ControlModifier);
    ASSERT_EQ(search.asked, 1) << "Ctrl+R asks what to replace";
    EXPECT_TRUE(search.replaceRowShown);
    EXPECT_TRUE(search.fromTopEnabled) << "the code can be searched from the top";
    EXPECT_EQ(code->toPlainText(), "begin\n  total := sum + 1;\nend.")
        << "from the top, the first occurrence left, the second replaced";
    EXPECT_EQ(d.prompts.questions, QStringList(2, "Replace this occurence of 'TOTAL'?"));
    EXPECT_EQ(d.report.scriptText().value(1), "  total := sum + 1;") << "the report has it";
    EXPECT_TRUE(d.form->isModified());
    EXPECT_TRUE(d.form->action(DesignerCommand::FindNext)->isEnabled());

    // Find shows no replace row; nothing found is said once.
    search.text = QStringLiteral("zzz");
    d.form->action(DesignerCommand::Find)->trigger();
    EXPECT_FALSE(search.replaceRowShown);
    EXPECT_EQ(d.prompts.messages.value(0), "Text 'zzz' not found");

    // All from the top replaces the rest without asking again; a
    // replacement holding the text is not searched again.
    d.prompts.questions.clear();
    search.text = QStringLiteral("total");
    search.with = QStringLiteral("subtotal");
    d.prompts.eachAnswers = {Each::All};
    d.form->action(DesignerCommand::Replace)->trigger();
    EXPECT_EQ(code->toPlainText(), "begin\n  subtotal := sum + 1;\nend.");
    EXPECT_EQ(d.prompts.questions.size(), 1);

    // Cancel at the first question changes nothing and marks nothing.
    const QString before = code->toPlainText();
    d.form->markModified(false);
    d.prompts.eachAnswers = {Each::Cancel};
    d.form->action(DesignerCommand::Replace)->trigger();
    EXPECT_EQ(code->toPlainText(), before);
    EXPECT_FALSE(d.form->isModified());
    d.form.reset();
}

TEST(DesignerSearch, ReplaceOnAPageOffersEachTextObjectAsOneStep)
{
    Designer d;
    d.open();
    designer::DesignerModel &model = d.form->model();
    auto *first = qobject_cast<TpgxMemoView *>(
        model.insertObject(QStringLiteral("TpgxMemoView"), QRectF(10, 10, 100, 20)));
    auto *second = qobject_cast<TpgxMemoView *>(
        model.insertObject(QStringLiteral("TpgxMemoView"), QRectF(10, 40, 100, 20)));
    auto *third = qobject_cast<TpgxMemoView *>(
        model.insertObject(QStringLiteral("TpgxMemoView"), QRectF(10, 70, 100, 20)));
    ASSERT_TRUE(first && second && third);
    first->setText(QStringLiteral("Total"));
    second->setText(QStringLiteral("Grand total"));
    third->setText(QStringLiteral("total of totals"));
    model.recordChange();
    const QByteArray before = saved(d.report);

    SearchAnswers search(d.prompts);
    search.text = QStringLiteral("total");
    search.with = QStringLiteral("Sum");
    d.prompts.eachAnswers = {Each::Yes, Each::No, Each::Yes};
    d.form->action(DesignerCommand::Replace)->trigger();
    EXPECT_TRUE(search.replaceRowShown);
    EXPECT_FALSE(search.fromTopEnabled) << "a page is searched from its first object";
    EXPECT_EQ(first->text().trimmed(), "Sum");
    EXPECT_EQ(second->text().trimmed(), "Grand total") << "No leaves it";
    EXPECT_EQ(third->text().trimmed(), "Sum of Sums") << "every occurrence in the object";
    EXPECT_EQ(d.prompts.questions.size(), 3);

    model.undo();
    EXPECT_EQ(saved(d.report), before) << "both replacements were one step";

    // Nothing to find on the page.
    search.text = QStringLiteral("nowhere");
    d.form->action(DesignerCommand::Replace)->trigger();
    EXPECT_EQ(d.prompts.messages.value(0), "Text 'nowhere' not found");
    d.form.reset();
}

}   // namespace
}   // namespace pgx::test
