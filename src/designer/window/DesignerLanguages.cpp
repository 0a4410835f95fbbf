// The language menu: the installed language files, the texts of the chosen
// one loaded into the resources, the choice kept in the user's settings.

#include "designer/form/DesignerTexts.h"
#include "designer/form/LanguageMenu.h"
#include "designer/form/PageTabs.h"
#include "designer/window/TpgxDesignerForm.h"
#include "persist/serializer/ValueText.h"
#include "platform/settings/KeyStore.h"
#include "platform/UserPrompts.h"
#include "report/resources/ProgramFolder.h"
#include "report/resources/TpgxResources.h"

#include <QtCore/QFile>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

using namespace pgx::designer;

namespace {

// The per-user key the language is kept under, and its value.
const QString kSettingsKey = QStringLiteral("\\Software\\Velmora");
const QString kResourcesSection = QStringLiteral("Resources");
const QString kLanguageValue = QStringLiteral("Language");

QString &folderOverride()
{
    static QString folder;
    return folder;
}

QString languageFolder()
{
    return folderOverride().isEmpty() ? pgxProgramFolder() : folderOverride();
}

// The language whose file the resources hold now (empty: the built-in
// texts), so that a second window does not load it again.
QString &loadedLanguage()
{
    static QString language;
    return language;
}

QString storedLanguage()
{
    return pgx::KeyStore(kSettingsKey).readString(kResourcesSection, kLanguageValue);
}

// Reads a language file's "name=text" lines over the texts the program
// has: a text the file lacks stays readable in the language it was in,
// instead of turning into its key. False, the texts unchanged, when the
// file cannot be read.
bool loadLanguage(const QString &caption)
{
    // Language files hold a few thousand short lines.
    constexpr qint64 kMaxSize = 16 * 1024 * 1024;
    QFile file(languageFileName(languageFolder(), caption));
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxSize) {
        pgx::UserPrompts::current().showMessage(
            pgx::UserPrompts::Kind::Error,
            QStringLiteral("Cannot open file \"%1\". %2").arg(file.fileName(), file.errorString()));
        return false;
    }
    TpgxResources &resources = pgxResources();
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        const QString text = pgx::persist::decodeAttrText(line);
        const qsizetype eq = text.indexOf(QLatin1Char('='));
        if (eq > 0 && eq < text.size() - 1)
            resources.add(text.left(eq), text.mid(eq + 1));
    }
    loadedLanguage() = caption;
    return true;
}

}   // namespace

void TpgxDesignerForm::setLanguageFolder(const QString &folder)
{
    folderOverride() = folder;
}

void TpgxDesignerForm::buildLanguageMenu(QMenu *view)
{
    // The language the user chose last time, when it is installed and not
    // loaded yet.
    const QString stored = storedLanguage();
    const QStringList installed = TpgxResources::availableLanguages(languageFolder());
    for (const QString &language : installed)
        if (language.compare(stored, Qt::CaseInsensitive) == 0
            && language.compare(loadedLanguage(), Qt::CaseInsensitive) != 0)
            loadLanguage(language);
    view->addSeparator();
    m_languageMenu = view->addMenu(resourceText("2475"));
    m_languageMenu->setObjectName(QStringLiteral("LanguageMenu"));
    fillLanguageMenu();
}

void TpgxDesignerForm::fillLanguageMenu()
{
    m_languageMenu->clear();
    const QStringList installed = TpgxResources::availableLanguages(languageFolder());
    for (const LanguageItem &item : languageItems(installed, storedLanguage())) {
        QAction *a = m_languageMenu->addAction(item.caption);
        a->setCheckable(true);
        a->setChecked(item.checked);
        if (!installed.isEmpty())
            connect(a, &QAction::triggered, this,
                    [this, caption = item.caption] { chooseLanguage(caption); });
    }
}

void TpgxDesignerForm::chooseLanguage(const QString &caption)
{
    if (!loadLanguage(caption))
        return;
    pgx::KeyStore store(kSettingsKey);
    store.writeString(kResourcesSection, kLanguageValue, caption);
    store.save();
    retranslate();
}

void TpgxDesignerForm::retranslate()
{
    // Menus, commands and toolbar items keep their text keys.
    for (QAction *a : findChildren<QAction *>()) {
        const QByteArray key = a->property("pgxTextKey").toByteArray();
        if (!key.isEmpty())
            a->setText(resourceText(key.constData()));
    }
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it)
        it.value()->setToolTip(commandHint(pgx::designer::DesignerCommand(it.key())));
    if (m_languageMenu) {
        m_languageMenu->setTitle(resourceText("2475"));
        fillLanguageMenu();
    }
    // The tab captions ("Code", "Data", "Page") come from the texts too.
    rebuildPageTabs(m_page ? int(pagetabs::pagesOf(m_report).indexOf(m_page.data()))
                           : pagetabs::kShowCode);
    updateCaption();
}
