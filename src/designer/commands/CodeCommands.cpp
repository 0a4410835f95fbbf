#include "designer/commands/CodeCommands.h"

#include "designer/commands/DesignerWindow.h"
#include "designer/commands/ScriptLanguage.h"
#include "designer/form/DesignerTexts.h"
#include "platform/SaveFile.h"
#include "platform/UserPrompts.h"
#include "report/root/TpgxReport.h"
#include "script/front/LanguageRegistry.h"

#include <QtCore/QFile>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QToolBar>

namespace pgx::designer {

namespace {

// A script file larger than this is not a script.
constexpr qint64 kMaxScriptFileSize = 16 * 1024 * 1024;

}   // namespace

CodeCommands::CodeCommands(DesignerWindow &window, QObject *parent)
    : QObject(parent), m_window(window)
{ }

void CodeCommands::buildBar(const std::function<QAction *(DesignerCommand)> &action)
{
    QPlainTextEdit *code = m_window.codeEditor();
    auto *column = qobject_cast<QBoxLayout *>(code->parentWidget()->layout());
    if (!column)
        return;
    auto *bar = new QToolBar(code->parentWidget());
    bar->setObjectName(QStringLiteral("CodeTB"));
    auto *label = new QLabel(resourceText("2306"), bar);
    bar->addWidget(label);
    // Another language replaces the code by its empty program, after a
    // question; one step.
    auto *language = new QComboBox(bar);
    language->setObjectName(QStringLiteral("LanguageCB"));
    QStringList names;
    pgx::script::languageNames(names);
    language->addItems(names);
    label->setBuddy(language);
    bar->addWidget(language);
    connect(language, &QComboBox::activated, this, [this, language] {
        m_window.commitCode();
        const auto ask = [](const QString &question) {
            return pgx::UserPrompts::current().askQuestion(question, false)
                == pgx::UserPrompts::Answer::Yes;
        };
        if (switchScriptLanguage(m_window.report(), language->currentText(), ask))
            emit scriptReplaced();
        language->setCurrentText(m_window.report().scriptLanguage());
    });
    bar->addSeparator();
    using C = DesignerCommand;
    for (C c : {C::OpenScript, C::SaveScript})
        bar->addAction(action(c));
    bar->addSeparator();
    for (C c : {C::RunScript, C::RunToCursor, C::TraceInto, C::TerminateScript, C::Evaluate,
                C::ToggleBreakpoint})
        bar->addAction(action(c));
    column->insertWidget(0, bar);
}

void CodeCommands::openScriptFile()
{
    const QString language = m_window.report().scriptLanguage();
    const std::optional<QString> chosen = pgx::UserPrompts::current().askOpenFileName(
        {resourceText("2300"), scriptFileFilter(language), QString()});
    if (!chosen)
        return;
    QFile file(*chosen);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxScriptFileSize) {
        pgx::UserPrompts::current().showMessage(
            pgx::UserPrompts::Kind::Error, resourceText("dsCantLoad") + QLatin1Char(' ') + *chosen);
        return;
    }
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    m_window.showPage(nullptr);
    m_window.codeEditor()->setPlainText(text);
    m_window.markModified(true);
}

void CodeCommands::saveScriptFile()
{
    const QString language = m_window.report().scriptLanguage();
    const std::optional<QString> chosen = pgx::UserPrompts::current().askSaveFileName(
        {resourceText("2301"), scriptFileFilter(language), QString()});
    if (!chosen)
        return;
    const QString failure = pgx::saveFile(withScriptExtension(*chosen, language),
                                          m_window.codeEditor()->toPlainText().toUtf8());
    if (!failure.isEmpty())
        pgx::UserPrompts::current().showMessage(pgx::UserPrompts::Kind::Error, failure);
}

}   // namespace pgx::designer
