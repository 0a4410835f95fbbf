#include "designer/form/WindowLayout.h"

#include "designer/form/DesignerSettings.h"
#include "platform/settings/KeyStore.h"

#include <limits>

namespace pgx::designer {

namespace {

int readInt(const SettingsSource &source, const QString &section, const QString &name, int current)
{
    const qint64 value = source.readInteger(section, name, current);
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()
        ? int(value)
        : current;
}

bool isHexText(const QString &data)
{
    if (data.size() % 2 != 0)
        return false;
    for (QChar c : data) {
        if (!(c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
              || (c >= QLatin1Char('A') && c <= QLatin1Char('F'))))
            return false;
    }
    return true;
}

}   // namespace

namespace layout {

QStringList toolWindows()
{
    return {kObjectInspector, kDataTree, kReportTree, kWatchList};
}

QStringList toolBars()
{
    return {kStandardBar, kTextBar, kFrameBar, kAlignBar, kExtraToolsBar};
}

QStringList dockSites()
{
    return {kLeftSite1, kLeftSite2, kRightSite, kCodeSite};
}

}   // namespace layout

// --- WindowState ------------------------------------------------------------

WindowState WindowState::read(const SettingsSource &source, const QString &className,
                              const WindowState &current)
{
    const QString s = formSection(className);
    WindowState w;
    w.left = readInt(source, s, QStringLiteral("Left"), current.left);
    w.top = readInt(source, s, QStringLiteral("Top"), current.top);
    w.width = readInt(source, s, QStringLiteral("Width"), current.width);
    w.height = readInt(source, s, QStringLiteral("Height"), current.height);
    w.maximized = source.readBool(s, QStringLiteral("Maximized"), current.maximized);
    w.visible = className == layout::kDesignerForm
        ? current.visible
        : source.readBool(s, QStringLiteral("Visible"), true);
    w.dock = source.readString(s, QStringLiteral("Dock4"), current.dock);
    return w;
}

bool WindowState::write(KeyStore &store, const QString &className) const
{
    const QString s = formSection(className);
    return store.writeInteger(s, QStringLiteral("Left"), left)
        & store.writeInteger(s, QStringLiteral("Top"), top)
        & store.writeInteger(s, QStringLiteral("Width"), width)
        & store.writeInteger(s, QStringLiteral("Height"), height)
        & store.writeBool(s, QStringLiteral("Maximized"), maximized)
        & store.writeBool(s, QStringLiteral("Visible"), visible)
        & store.writeString(s, QStringLiteral("Dock4"), dock);
}

// --- ToolBarState -----------------------------------------------------------

ToolBarState ToolBarState::read(const SettingsSource &source, const QString &toolBarName,
                                const ToolBarState &current)
{
    const QString s = toolBarSection(toolBarName);
    ToolBarState t;
    t.floating = source.readBool(s, QStringLiteral("Float"), false);
    t.visible = source.readBool(s, QStringLiteral("Visible"), true);
    t.left = readInt(source, s, QStringLiteral("Left"), current.left);
    t.top = readInt(source, s, QStringLiteral("Top"), current.top);
    t.width = readInt(source, s, QStringLiteral("Width"), current.width);
    t.height = readInt(source, s, QStringLiteral("Height"), current.height);
    t.dock = source.readString(s, QStringLiteral("Dock4"), current.dock);
    return t;
}

bool ToolBarState::write(KeyStore &store, const QString &toolBarName) const
{
    const QString s = toolBarSection(toolBarName);
    return store.writeBool(s, QStringLiteral("Float"), floating)
        & store.writeBool(s, QStringLiteral("Visible"), visible)
        & store.writeInteger(s, QStringLiteral("Left"), left)
        & store.writeInteger(s, QStringLiteral("Top"), top)
        & store.writeInteger(s, QStringLiteral("Width"), width)
        & store.writeInteger(s, QStringLiteral("Height"), height)
        & store.writeString(s, QStringLiteral("Dock4"), dock);
}

// --- DockSiteState ----------------------------------------------------------

QString DockSiteState::encodeWindows(const QStringList &windows)
{
    QByteArray text;
    for (const QString &window : windows)
        text += window.toUtf8() + '\n';
    return QString::fromLatin1(text.toHex().toUpper());
}

std::optional<QStringList> DockSiteState::decodeWindows(const QString &data)
{
    if (!isHexText(data))
        return std::nullopt;
    const QString text = QString::fromUtf8(QByteArray::fromHex(data.toLatin1()));
    QStringList windows;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString name = line.trimmed();
        if (!name.isEmpty() && !windows.contains(name))
            windows.append(name);
    }
    return windows;
}

DockSiteState DockSiteState::read(const SettingsSource &source, const QString &siteName,
                                  const DockSiteState &current)
{
    const QString s = dockSiteSection(siteName);
    DockSiteState d;
    const QString data = source.readString(s, QStringLiteral("Data2005")).trimmed();
    const std::optional<QStringList> windows = data.isEmpty() ? std::nullopt : decodeWindows(data);
    d.keepsWindows = !windows;
    d.windows = windows ? *windows : current.windows;
    d.width = readInt(source, s, QStringLiteral("Width"), current.width);
    d.height = readInt(source, s, QStringLiteral("Height"), current.height);
    d.size = readInt(source, s, QStringLiteral("Size"), kDefaultSize);
    return d;
}

bool DockSiteState::write(KeyStore &store, const QString &siteName) const
{
    const QString s = dockSiteSection(siteName);
    return store.writeString(s, QStringLiteral("Data2005"), encodeWindows(windows))
        & store.writeInteger(s, QStringLiteral("Width"), width)
        & store.writeInteger(s, QStringLiteral("Height"), height)
        & store.writeInteger(s, QStringLiteral("Size"), size);
}

// --- the default layout -----------------------------------------------------

MemorySettings defaultLayout()
{
    using namespace layout;
    MemorySettings settings;
    auto set = [&settings](const QString &section, const char *name, const QVariant &value) {
        settings.setValue(section, QLatin1String(name), value);
    };
    const QString inspector = formSection(kObjectInspector);
    set(inspector, "Width", 159);
    set(inspector, "SplitPos", 75);
    set(inspector, "Split1Pos", 65);
    set(inspector, "Dock4", kLeftSite2);
    set(formSection(kDesignerForm), "EditAfterInsert", 1);
    set(formSection(kDesignerForm), "Maximized", 1);
    set(formSection(kDataTree), "Width", 143);
    set(formSection(kDataTree), "Dock4", kRightSite);
    set(formSection(kReportTree), "Width", 159);
    set(formSection(kReportTree), "Dock4", kLeftSite2);
    set(formSection(kWatchList), "Height", 100);
    set(formSection(kWatchList), "Dock4", kCodeSite);

    struct Bar
    {
        QString name;
        int left, top, width;
    };
    const Bar bars[]
        = {{kStandardBar, 0, 0, 576}, {kTextBar, 0, 27, 651}, {kFrameBar, 651, 27, 305}};
    for (const Bar &bar : bars) {
        const QString s = toolBarSection(bar.name);
        set(s, "Float", 0);
        set(s, "Visible", 1);
        set(s, "Dock4", kDockTop);
        set(s, "Left", bar.left);
        set(s, "Top", bar.top);
        set(s, "Width", bar.width);
        set(s, "Height", 27);
    }
    set(toolBarSection(kAlignBar), "Visible", 0);
    set(toolBarSection(kExtraToolsBar), "Visible", 0);

    set(dockSiteSection(kLeftSite2), "Data2005",
        DockSiteState::encodeWindows({kReportTree, kObjectInspector}));
    set(dockSiteSection(kLeftSite2), "Width", 160);
    set(dockSiteSection(kRightSite), "Data2005", DockSiteState::encodeWindows({kDataTree}));
    set(dockSiteSection(kRightSite), "Width", 160);
    return settings;
}

}   // namespace pgx::designer
