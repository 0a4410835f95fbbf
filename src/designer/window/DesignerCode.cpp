// The code toolbar above the code page: the script language box, opening
// and saving the script as a file, and the debugger's buttons (which wait
// for the code editor).

#include "designer/commands/ScriptLanguage.h"
#include "designer/form/DesignerTexts.h"
#include "designer/model/DesignerModel.h"
#include "designer/window/TpgxDesignerForm.h"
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

using namespace pgx::designer;

namespace {

// A script file larger than this is not a script.
constexpr qint64 kMaxScriptFileSize = 16 * 1024 * 1024;

}   // namespace

void TpgxDesignerForm::buildCodeBar()
{
    auto *column = qobject_cast<QBoxLayout *>(m_code->parentWidget()->layout());
    if (!column)
        return;
    auto *bar = new QToolBar(m_code->parentWidget());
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
        commitCode();
        const auto ask = [](const QString &question) {
            return pgx::UserPrompts::current().askQuestion(question, false)
                == pgx::UserPrompts::Answer::Yes;
        };
        if (switchScriptLanguage(m_report, language->currentText(), ask)) {
            m_rebuilding = true;
            m_code->setPlainText(m_report.scriptText().join(QLatin1Char('\n')));
            m_rebuilding = false;
            m_codeModified = false;
            const DesignerModel::ModifiedBy by(*m_model, this);
            m_model->recordChange();
        }
        language->setCurrentText(m_report.scriptLanguage());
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

void TpgxDesignerForm::openScriptFile()
{
    const std::optional<QString> chosen = pgx::UserPrompts::current().askOpenFileName(
        {resourceText("2300"), scriptFileFilter(m_report.scriptLanguage()), QString()});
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
    showPage(nullptr);
    m_code->setPlainText(text);
    markModified(true);
}

void TpgxDesignerForm::saveScriptFile()
{
    const std::optional<QString> chosen = pgx::UserPrompts::current().askSaveFileName(
        {resourceText("2301"), scriptFileFilter(m_report.scriptLanguage()), QString()});
    if (!chosen)
        return;
    const QString failure = pgx::saveFile(withScriptExtension(*chosen, m_report.scriptLanguage()),
                                          m_code->toPlainText().toUtf8());
    if (!failure.isEmpty())
        pgx::UserPrompts::current().showMessage(pgx::UserPrompts::Kind::Error, failure);
}
