#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

class QMenu;
class QWidget;

namespace pgx::designer {

// The language menu: the installed language files, the texts of the chosen
// one loaded into the resources over the built-in ones, the choice kept in
// the user's settings (\Software\Velmora\Resources, Language).
class LanguageCommand : public QObject
{
    Q_OBJECT

public:
    // The texts of `window`'s menus and toolbar items follow the language.
    explicit LanguageCommand(QWidget *window);

    // Where the language files are: the program's folder unless set (tests).
    static void setLanguageFolder(const QString &folder);

    // The Language menu at the end of `view`; the language the user chose
    // last time is loaded first.
    void buildMenu(QMenu *view);
    QMenu *menu() const { return m_menu; }
    // Loads the language file of `caption` from the language folder,
    // reloads the window's texts and remembers the choice.
    void chooseLanguage(const QString &caption);

signals:
    // The texts were reloaded: what the window words itself follows.
    void languageChanged();

private:
    void fillMenu();

    QWidget *m_window;
    QMenu *m_menu = nullptr;
};

}   // namespace pgx::designer
