#pragma once

#include "designer/form/SettingsSource.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace pgx {
class KeyStore;
}

namespace pgx::designer {

// The names the settings store and the layout use for the designer's
// windows, toolbars, docking bars and dock sites.
namespace layout {
inline const QString kDesignerForm = QStringLiteral("TpgxDesignerForm");
inline const QString kObjectInspector = QStringLiteral("TpgxObjectInspector");
inline const QString kDataTree = QStringLiteral("TpgxDataTreeForm");
inline const QString kReportTree = QStringLiteral("TpgxReportTreeForm");
inline const QString kWatchList = QStringLiteral("TpgxWatchForm");

inline const QString kStandardBar = QStringLiteral("StandardTB");
inline const QString kTextBar = QStringLiteral("TextTB");
inline const QString kFrameBar = QStringLiteral("FrameTB");
inline const QString kAlignBar = QStringLiteral("AlignTB");
inline const QString kExtraToolsBar = QStringLiteral("ExtraToolsTB");

inline const QString kDockTop = QStringLiteral("DockTop");
inline const QString kDockBottom = QStringLiteral("DockBottom");

inline const QString kLeftSite1 = QStringLiteral("LeftDockSite1");
inline const QString kLeftSite2 = QStringLiteral("LeftDockSite2");
inline const QString kRightSite = QStringLiteral("RightDockSite");
inline const QString kCodeSite = QStringLiteral("CodeDockSite");

// The tool windows, in the order their states are read.
QStringList toolWindows();
QStringList toolBars();
QStringList dockSites();
}   // namespace layout

// Where a window was: section "Form4." + its class name. Dock is the dock
// site holding it, empty when it floats.
struct WindowState
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool maximized = false;
    bool visible = true;
    QString dock;

    // Missing values keep `current`, except Visible, which is True when
    // missing; the designer window keeps its own visibility whatever is
    // stored.
    static WindowState read(const SettingsSource &source, const QString &className,
                            const WindowState &current);
    bool write(KeyStore &store, const QString &className) const;

    friend bool operator==(const WindowState &, const WindowState &) = default;
};

// Where a toolbar was: section "ToolBar4." + its name. Left and Top are
// those of the floating window when it floats; Dock is the docking bar.
struct ToolBarState
{
    bool floating = false;
    bool visible = true;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    QString dock;

    // Missing values keep `current`, except Float (False) and Visible
    // (True).
    static ToolBarState read(const SettingsSource &source, const QString &toolBarName,
                             const ToolBarState &current);
    bool write(KeyStore &store, const QString &toolBarName) const;

    friend bool operator==(const ToolBarState &, const ToolBarState &) = default;
};

// A dock site: section "Dock4." + its name. Windows are the tool windows
// it holds, first on top (or on the left); the store keeps them in Data2005
// as the hexadecimal text of their names, each followed by a line break.
struct DockSiteState
{
    static constexpr int kDefaultSize = 100;

    QStringList windows;
    int width = 0;
    int height = 0;
    int size = kDefaultSize;
    // Data2005 was empty, missing or unreadable: the site keeps the windows
    // it has.
    bool keepsWindows = false;

    // Width and Height keep `current` when missing; Size is 100 then.
    static DockSiteState read(const SettingsSource &source, const QString &siteName,
                              const DockSiteState &current);
    bool write(KeyStore &store, const QString &siteName) const;

    static QString encodeWindows(const QStringList &windows);
    // Nothing for text that is not an even run of hexadecimal digits.
    static std::optional<QStringList> decodeWindows(const QString &data);

    friend bool operator==(const DockSiteState &, const DockSiteState &) = default;
};

// The layout used when the store has none or cannot be read, and for
// "Restore defaults": the inspector and the report tree in the left site,
// the data tree in the right one, the watch list in the code site, the
// standard, text and frame toolbars on the top bar, the designer maximised.
MemorySettings defaultLayout();

}   // namespace pgx::designer
