#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>

class QDockWidget;
class QMainWindow;

namespace pgx {
class KeyStore;
}

namespace pgx::designer {

class SettingsSource;

// The four places the designer's tool windows dock in, each a dock area of
// a main window of its own: "LeftDockSite1" the designer's left area,
// outside the object palette; "LeftDockSite2" and "RightDockSite" the areas
// either side of the page; "CodeDockSite" the area below the code editor.
// A tool window is a QDockWidget whose object name is the class name the
// settings store knows it by ("TpgxObjectInspector"). Dragged by the user
// it docks anywhere in the site it is in, or floats; moving it to another
// site is dock()'s work. Toolbars never go into a site: they live on the
// designer's docking bars.
//
// The layout kept for a site is its own description: the names of the
// tool windows it holds, first on top (or on the left), with the site's
// width and height; each tool window keeps its own place (the site or none
// when it floats), bounds and visibility.
//
// Where the sites are in the designer: its window's top and bottom toolbar
// areas are the docking bars "DockTop" and "DockBottom" (StandardTB,
// AlignTB and ExtraToolsTB in the first row, TextTB and FrameTB in the
// second, each movable between the two bars only), its left dock area is
// LeftDockSite1; its central widget is a second main window, "BackPanel",
// with the object palette ObjectsTB1 in its left toolbar area,
// LeftDockSite2 and RightDockSite as its dock areas and the tabs with the
// page or code panel in the middle; the code panel is a third main window
// whose bottom area is CodeDockSite. So the sites lie in order (site 1,
// palette, site 2, page, right site) and a site can never take a toolbar.
//
// Stored layout: each site as "Dock4.<site>", whose Data2005 holds the
// hexadecimal text of the names of its tool windows (top first) and Width,
// Height, Size; each tool window as "Form4.<class>" with its bounds,
// Visible and Dock4 (empty: floating). Windows named for a site but not
// built in a session stay named, so a layout survives a session without
// them. Toolbars are stored as "ToolBar4.<name>" (DockLayout.h puts them
// back row by row). A designer opened for a preview neither reads nor
// writes any of it.
class DockSites
{
public:
    // Adds a site: `area` of `host`. Windows in it stack top to bottom in a
    // left or right area, left to right in a top or bottom one. `maxExtent`
    // limits the site's height (a top or bottom area) or width.
    void addSite(const QString &name, QMainWindow *host, int area, int maxExtent = -1);
    QStringList siteNames() const;
    QMainWindow *host(const QString &site) const;

    // Docks `window` into `site` after the windows there, or before those
    // the stored layout puts below it; an empty or unknown site floats it.
    // The window keeps its visibility.
    void dock(QDockWidget *window, const QString &site);
    // The site holding `window`, empty when it floats or is not known.
    QString siteOf(const QDockWidget *window) const;
    // The tool windows docked in `site`, first on top (on the left).
    QList<QDockWidget *> windowsIn(const QString &site) const;
    // Every tool window added so far (still alive).
    QList<QDockWidget *> toolWindows() const;
    QDockWidget *toolWindow(const QString &name) const;

    // The sites' stored layout: the order of their windows and their sizes,
    // used for every window placed from now on.
    void readSites(const SettingsSource &source);
    // Puts a new tool window where the store had it (its site, or floating
    // at its bounds, and its visibility), else into `defaultSite`.
    void place(QDockWidget *window, const SettingsSource &source, const QString &defaultSite);
    // A tool window put into `defaultSite` without any stored place.
    void place(QDockWidget *window, const QString &defaultSite);
    // Writes every site and every tool window. Windows the store named for
    // a site but that were never added this time stay named after the
    // others, so a layout survives a session without them.
    bool write(KeyStore &store) const;

private:
    struct Site
    {
        QString name;
        QPointer<QMainWindow> host;
        int area = 0;
        int maxExtent = -1;
        bool vertical = true;   // windows stacked top to bottom
    };
    struct StoredSite
    {
        QStringList windows;
        int width = 0;
        int height = 0;
        int size = 100;
    };

    void dock(QDockWidget *window, const QString &site, bool visible);
    const Site *findSite(const QString &name) const;
    void restack(const Site &site, QDockWidget *added);
    void applySize(const Site &site);

    QList<Site> m_sites;
    QHash<QString, StoredSite> m_stored;
    QList<QPointer<QDockWidget>> m_windows;
};

}   // namespace pgx::designer
