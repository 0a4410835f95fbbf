#include "designer/window/DockSites.h"

#include "designer/form/DesignerSettings.h"
#include "designer/form/DockLayout.h"
#include "designer/form/SettingsSource.h"
#include "designer/form/WindowLayout.h"

#include <QtWidgets/QDockWidget>
#include <QtWidgets/QMainWindow>

#include <algorithm>

namespace pgx::designer {

void DockSites::addSite(const QString &name, QMainWindow *host, int area, int maxExtent)
{
    Q_ASSERT(host && !findSite(name));
    Site site;
    site.name = name;
    site.host = host;
    site.area = area;
    site.maxExtent = maxExtent;
    site.vertical = area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
    m_sites.append(site);
}

QStringList DockSites::siteNames() const
{
    QStringList names;
    for (const Site &site : m_sites)
        names << site.name;
    return names;
}

QMainWindow *DockSites::host(const QString &site) const
{
    const Site *s = findSite(site);
    return s ? s->host.data() : nullptr;
}

const DockSites::Site *DockSites::findSite(const QString &name) const
{
    for (const Site &site : m_sites)
        if (site.name == name && site.host)
            return &site;
    return nullptr;
}

QList<QDockWidget *> DockSites::toolWindows() const
{
    QList<QDockWidget *> windows;
    for (const QPointer<QDockWidget> &window : m_windows)
        if (window)
            windows << window.data();
    return windows;
}

QDockWidget *DockSites::toolWindow(const QString &name) const
{
    for (QDockWidget *window : toolWindows())
        if (window->objectName() == name)
            return window;
    return nullptr;
}

QString DockSites::siteOf(const QDockWidget *window) const
{
    if (!window || window->isFloating())
        return {};
    for (const Site &site : m_sites)
        if (site.host && window->parentWidget() == site.host
            && int(site.host->dockWidgetArea(const_cast<QDockWidget *>(window))) == site.area)
            return site.name;
    return {};
}

QList<QDockWidget *> DockSites::windowsIn(const QString &siteName) const
{
    const Site *site = findSite(siteName);
    if (!site)
        return {};
    QList<QDockWidget *> windows;
    for (QDockWidget *window : toolWindows())
        if (siteOf(window) == siteName)
            windows << window;
    // In the order they were docked; once the window has laid them out, by
    // where they are (the user may have dragged them about).
    if (site->host->isVisible())
        std::stable_sort(windows.begin(), windows.end(), [site](QDockWidget *a, QDockWidget *b) {
            return site->vertical ? a->y() < b->y() : a->x() < b->x();
        });
    return windows;
}

void DockSites::dock(QDockWidget *window, const QString &siteName)
{
    if (!window)
        return;
    // A window new to the sites is shown with the designer.
    dock(window, siteName, !m_windows.contains(window) || !window->isHidden());
}

void DockSites::dock(QDockWidget *window, const QString &siteName, bool visible)
{
    if (!m_windows.contains(window))
        m_windows.append(window);
    const Site *site = findSite(siteName);
    if (!site) {
        // Floating needs a main window behind it: the first site's.
        if (!qobject_cast<QMainWindow *>(window->parentWidget()) && !m_sites.isEmpty()) {
            m_sites.first().host->addDockWidget(Qt::DockWidgetArea(m_sites.first().area), window);
        }
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        window->setFloating(true);
        window->setVisible(visible);
        return;
    }
    if (auto *previous = qobject_cast<QMainWindow *>(window->parentWidget());
        previous && previous != site->host)
        previous->removeDockWidget(window);
    window->setFloating(false);
    // Within its site the user may drag it about; other sites are other
    // main windows, reached through dock().
    window->setAllowedAreas(Qt::DockWidgetAreas(site->area));
    if (site->maxExtent > 0) {
        if (site->vertical)
            window->setMaximumSize(site->maxExtent, QWIDGETSIZE_MAX);
        else
            window->setMaximumSize(QWIDGETSIZE_MAX, site->maxExtent);
    } else {
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    restack(*site, window);
    window->setVisible(visible);
}

// Takes the site's windows out and puts them back in the stored order, the
// new one among them.
void DockSites::restack(const Site &site, QDockWidget *added)
{
    QList<QDockWidget *> present = windowsIn(site.name);
    present.removeAll(added);
    present.append(added);
    QStringList names;
    for (QDockWidget *window : present)
        names << window->objectName();
    const QStringList order = orderInSite(m_stored.value(site.name).windows, names);
    QHash<QDockWidget *, bool> shown;
    for (QDockWidget *window : present) {
        shown.insert(window, window == added || !window->isHidden());
        if (window != added || window->parentWidget() == site.host)
            site.host->removeDockWidget(window);
    }
    const Qt::Orientation stacking = site.vertical ? Qt::Vertical : Qt::Horizontal;
    for (const QString &name : order) {
        const auto it = std::find_if(present.cbegin(), present.cend(),
                                     [&name](QDockWidget *w) { return w->objectName() == name; });
        if (it == present.cend())
            continue;
        site.host->addDockWidget(Qt::DockWidgetArea(site.area), *it, stacking);
        // m_windows keeps the docking order the sites report before layout.
        m_windows.removeAll(*it);
        m_windows.append(*it);
        if (*it != added)
            (*it)->setVisible(shown.value(*it));
    }
    applySize(site);
}

void DockSites::applySize(const Site &site)
{
    const QList<QDockWidget *> windows = windowsIn(site.name);
    if (windows.isEmpty())
        return;
    const StoredSite stored = m_stored.value(site.name);
    int extent = site.vertical ? stored.width : stored.height;
    if (site.maxExtent > 0)
        extent = std::min(extent, site.maxExtent);
    if (extent > 0)
        site.host->resizeDocks({windows.first()}, {extent},
                               site.vertical ? Qt::Horizontal : Qt::Vertical);
}

void DockSites::readSites(const SettingsSource &source)
{
    for (const Site &site : m_sites) {
        const DockSiteState state = DockSiteState::read(source, site.name, {});
        StoredSite &stored = m_stored[site.name];
        if (!state.keepsWindows)
            stored.windows = state.windows;
        stored.width = state.width;
        stored.height = state.height;
        stored.size = state.size;
    }
}

void DockSites::place(QDockWidget *window, const QString &defaultSite)
{
    place(window, MemorySettings(), defaultSite);
}

void DockSites::place(QDockWidget *window, const SettingsSource &source, const QString &defaultSite)
{
    if (!window)
        return;
    const QString name = window->objectName();
    const QString section = formSection(name);
    const QString storedDock = source.readString(section, QStringLiteral("Dock4"));
    const bool hasDock = source.valueExists(section, QStringLiteral("Dock4"));
    const QString site = siteFor(hasDock ? &storedDock : nullptr, defaultSite);
    const WindowState state = WindowState::read(
        source, name,
        {window->x(), window->y(), window->width(), window->height(), false, true, site});
    dock(window, site, state.visible);
    if (site.isEmpty() && state.width > 0 && state.height > 0)
        window->setGeometry(state.left, state.top, state.width, state.height);
    else if (const Site *s = findSite(site); s && state.width > 0 && state.height > 0
             && (s->vertical ? m_stored.value(site).width : m_stored.value(site).height) <= 0)
        // No size for the site: the window's own.
        s->host->resizeDocks({window}, {s->vertical ? state.width : state.height},
                             s->vertical ? Qt::Horizontal : Qt::Vertical);
}

bool DockSites::write(KeyStore &store) const
{
    bool ok = true;
    QStringList added;
    for (QDockWidget *window : toolWindows())
        added << window->objectName();
    for (const Site &site : m_sites) {
        const StoredSite stored = m_stored.value(site.name);
        DockSiteState state;
        state.size = stored.size;
        QRect bounds;
        for (QDockWidget *window : windowsIn(site.name)) {
            state.windows << window->objectName();
            bounds |= window->geometry();
        }
        // Windows of the stored layout that did not exist this time.
        for (const QString &name : stored.windows)
            if (!added.contains(name) && !state.windows.contains(name))
                state.windows << name;
        state.width = bounds.isEmpty() ? stored.width : bounds.width();
        state.height = bounds.isEmpty() ? stored.height : bounds.height();
        ok &= state.write(store, site.name);
    }
    for (QDockWidget *window : toolWindows()) {
        const QRect r = window->geometry();
        const WindowState state{
            r.x(), r.y(), r.width(), r.height(), false, !window->isHidden(), siteOf(window)};
        ok &= state.write(store, window->objectName());
    }
    return ok;
}

}   // namespace pgx::designer
