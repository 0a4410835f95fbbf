#include "designer/commands/LanguageCommand.h"

#include "designer/form/DesignerTexts.h"
#include "designer/form/LanguageMenu.h"
#include "persist/serializer/ValueText.h"
#include "platform/UserPrompts.h"
#include "platform/settings/KeyStore.h"
#include "report/resources/ProgramFolder.h"
#include "report/resources/TpgxResources.h"

#include <QtCore/QFile>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

namespace pgx::designer {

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

LanguageCommand::LanguageCommand(QWidget *window) : QObject(window), m_window(window) { }

void LanguageCommand::setLanguageFolder(const QString &folder)
{
    folderOverride() = folder;
}

void LanguageCommand::buildMenu(QMenu *view)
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
    m_menu = view->addMenu(resourceText("2475"));
    m_menu->setObjectName(QStringLiteral("LanguageMenu"));
    fillMenu();
}

void LanguageCommand::fillMenu()
{
    m_menu->clear();
    const QStringList installed = TpgxResources::availableLanguages(languageFolder());
    for (const LanguageItem &item : languageItems(installed, storedLanguage())) {
        QAction *a = m_menu->addAction(item.caption);
        a->setCheckable(true);
        a->setChecked(item.checked);
        if (!installed.isEmpty())
            connect(a, &QAction::triggered, this,
                    [this, caption = item.caption] { chooseLanguage(caption); });
    }
}

void LanguageCommand::chooseLanguage(const QString &caption)
{
    if (!loadLanguage(caption))
        return;
    pgx::KeyStore store(kSettingsKey);
    store.writeString(kResourcesSection, kLanguageValue, caption);
    store.save();
    // Menus, commands and toolbar items keep their text keys.
    for (QAction *a : m_window->findChildren<QAction *>()) {
        const QByteArray key = a->property("pgxTextKey").toByteArray();
        if (!key.isEmpty())
            a->setText(resourceText(key.constData()));
    }
    if (m_menu) {
        m_menu->setTitle(resourceText("2475"));
        fillMenu();
    }
    emit languageChanged();
}

}   // namespace pgx::designer
