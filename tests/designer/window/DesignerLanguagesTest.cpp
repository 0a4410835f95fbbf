// The language menu, the host's show events and the menu items that depend
// on the host.

#include "designer/DesignerFormSupport.h"
#include "designer/commands/LanguageCommand.h"

#include "designer/form/LanguageMenu.h"
#include "designer/form/TpgxDesigner.h"
#include "platform/settings/KeyStore.h"
#include "report/resources/TpgxResources.h"

#include <QtTest/QTest>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

namespace pgx::test {
namespace {

using namespace designer;

TEST(DesignerLanguages, TheMenuListsTheInstalledLanguagesTheStoredOneChecked)
{
    struct Case
    {
        const char *why;
        QStringList installed;
        QString stored;
        QList<LanguageItem> items;
    };
    const Case cases[] = {
        {"nothing installed: the built-in texts alone, checked", {}, {}, {{"English", true}}},
        {"nothing installed, something stored", {}, "German", {{"English", true}}},
        {"stored ignoring case",
         {"English", "German"},
         "GERMAN",
         {{"English", false}, {"German", true}}},
        {"nothing stored", {"German"}, {}, {{"German", false}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(languageItems(c.installed, c.stored), c.items) << c.why;
    EXPECT_EQ(languageFileName(QStringLiteral("/opt/pg"), QStringLiteral("German")),
              QStringLiteral("/opt/pg/German.pgc"));
}

// A language folder of the test's own, and the user's settings with it.
struct Languages
{
    QTemporaryDir config;
    QTemporaryDir folder;
    Languages()
    {
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        LanguageCommand::setLanguageFolder(folder.path());
    }
    ~Languages()
    {
        LanguageCommand::setLanguageFolder({});
        qunsetenv("XDG_CONFIG_HOME");
        // The texts back as the program has them.
        pgxResources().add(QStringLiteral("2378"), QStringLiteral("&File"));
        pgxResources().add(QStringLiteral("dsCode"), QStringLiteral("Code"));
    }
    void install(const QString &name, const QByteArray &lines)
    {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(lines);
    }
};

QStringList captions(const QMenu *menu)
{
    QStringList list;
    for (const QAction *a : menu->actions())
        list << a->text() + (a->isChecked() ? QStringLiteral(" *") : QString());
    return list;
}

TEST(DesignerLanguages, WithOneLanguageItIsListedChecked)
{
    Languages l;
    Designer d;
    d.open();
    ASSERT_TRUE(d.form->languageMenu());
    EXPECT_EQ(captions(d.form->languageMenu()), QStringList{QStringLiteral("English *")});
}

TEST(DesignerLanguages, ChoosingALanguageReloadsTheTextsAndIsRemembered)
{
    Languages l;
    l.install(QStringLiteral("german.pgc"),
              "2378=&Datei\ndsCode=Quelltext\n2324=Fett\n2414=Alles markieren\n");
    l.install(QStringLiteral("English.pgc"),
              "2378=&File\ndsCode=Code\n2324=Bold\n2414=Select All\n");
    Designer d;
    d.open();
    EXPECT_EQ(captions(d.form->languageMenu()),
              (QStringList{QStringLiteral("English"), QStringLiteral("German")}));
    d.form->languageMenu()->actions().at(1)->trigger();
    EXPECT_EQ(d.form->menuBar()->actions().first()->text(), QStringLiteral("&Datei"));
    EXPECT_EQ(d.tabs().first(), QStringLiteral("Quelltext"));
    // Commands and toolbar buttons take the language's captions too.
    EXPECT_EQ(d.form->action(designer::DesignerCommand::SelectAll)->text(), "Alles markieren");
    EXPECT_EQ(d.form->findChild<QAction *>(QStringLiteral("BoldB"))->text(), "Fett");
    // A text the file lacks stays readable.
    EXPECT_EQ(pgxResources().get(QStringLiteral("dsData")), QStringLiteral("Data"));
    EXPECT_EQ(captions(d.form->languageMenu()),
              (QStringList{QStringLiteral("English"), QStringLiteral("German *")}));
    EXPECT_EQ(pgx::KeyStore(QStringLiteral("\\Software\\Velmora"))
                  .readString(QStringLiteral("Resources"), QStringLiteral("Language")),
              QStringLiteral("German"));
    d.form->chooseLanguage(QStringLiteral("English"));
    EXPECT_EQ(d.form->menuBar()->actions().first()->text(), QStringLiteral("&File"));
    EXPECT_EQ(d.form->findChild<QAction *>(QStringLiteral("BoldB"))->text(), "Bold");
}

TEST(DesignerLanguages, TheHostHearsOfTheWindowShownAndTheStartupScreen)
{
    Designer d;
    TpgxDesigner host;
    host.setStandalone(true);
    QList<QObject *> shown, startup;
    host.setOnShow([&shown](QObject *sender) { shown << sender; });
    host.setOnShowStartupScreen([&startup](QObject *sender) { startup << sender; });
    d.open();
    EXPECT_EQ(shown, QList<QObject *>{d.form.get()});
    EXPECT_TRUE(startup.isEmpty());   // posted: after the window is up
    for (int i = 0; i < 100 && startup.isEmpty(); ++i)
        QTest::qWait(10);
    ASSERT_EQ(startup.size(), 1);
    EXPECT_EQ(startup.first(), d.form.get());
    auto *connections = d.form->findChild<QAction *>(QStringLiteral("ConnectionsMI"));
    ASSERT_TRUE(connections);
    EXPECT_TRUE(connections->isVisible());
    // Shown again, nothing is fired again.
    d.form->hide();
    d.form->show();
    QApplication::processEvents();
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(startup.size(), 1);
    d.form.reset();
}

TEST(DesignerLanguages, WithoutTheStartupOptionNoStartupScreen)
{
    Designer d;
    {
        pgx::KeyStore store(d.report.iniFile());
        store.writeFloat(QStringLiteral("Form4.TpgxDesignerForm"), QStringLiteral("Scale"), 1);
        store.writeBool(QStringLiteral("Form4.TpgxDesignerForm"), QStringLiteral("ShowStartup"),
                        false);
        store.save();
    }
    TpgxDesigner host;
    int startup = 0;
    host.setOnShowStartupScreen([&startup](QObject *) { ++startup; });
    d.open();
    QTest::qWait(20);
    EXPECT_EQ(startup, 0);
    EXPECT_FALSE(d.form->findChild<QAction *>(QStringLiteral("ConnectionsMI"))->isVisible());
    d.form.reset();
}

}   // namespace
}   // namespace pgx::test
