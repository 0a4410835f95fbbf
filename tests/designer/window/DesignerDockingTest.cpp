// The designer window's toolbars and dock sites, and their places kept in
// the settings store from one session to the next.

#include "designer/DesignerFormSupport.h"

#include "designer/form/WindowLayout.h"
#include "designer/window/DockSites.h"
#include "platform/settings/KeyStore.h"

#include <QtWidgets/QDockWidget>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QToolBar>

namespace pgx::test {
namespace {

using namespace designer;

QDockWidget *toolWindow(const QString &name)
{
    auto *window = new QDockWidget(name);
    window->setObjectName(name);
    return window;
}

QStringList namesIn(const TpgxDesignerForm &form, const QString &site)
{
    QStringList names;
    for (QDockWidget *window : form.dockSites().windowsIn(site))
        names << window->objectName();
    return names;
}

// The three tool windows of the default layout, each offered a default
// site of its own that the store overrules.
struct ToolWindows
{
    QDockWidget *inspector;   // the window's own
    QDockWidget *reportTree = toolWindow(layout::kReportTree);
    QDockWidget *dataTree = toolWindow(layout::kDataTree);

    explicit ToolWindows(TpgxDesignerForm &form)
        : inspector(form.findChild<QDockWidget *>(layout::kObjectInspector))
    {
        EXPECT_TRUE(inspector);
        form.addToolWindow(reportTree, layout::kRightSite);
        form.addToolWindow(dataTree, layout::kLeftSite1);
        QApplication::processEvents();
    }
};

TEST(DesignerDocking, ToolWindowsGoWhereTheDefaultLayoutPutsThem)
{
    Designer d;
    d.open();
    ToolWindows w(*d.form);
    EXPECT_EQ(d.form->dockSites().siteNames(), layout::dockSites());
    // The report tree above the inspector, though it came second.
    EXPECT_EQ(namesIn(*d.form, layout::kLeftSite2),
              (QStringList{layout::kReportTree, layout::kObjectInspector}));
    EXPECT_EQ(namesIn(*d.form, layout::kRightSite), QStringList{layout::kDataTree});
    EXPECT_TRUE(namesIn(*d.form, layout::kLeftSite1).isEmpty());
    // Real dock areas: the left site of the page lies inside the palette's
    // main window, the designer's own left site outside it.
    QMainWindow *back = d.form->dockSites().host(layout::kLeftSite2);
    ASSERT_TRUE(back);
    EXPECT_NE(back, d.form.get());
    EXPECT_EQ(back->dockWidgetArea(w.inspector), Qt::LeftDockWidgetArea);
    EXPECT_EQ(back->dockWidgetArea(w.dataTree), Qt::RightDockWidgetArea);
    EXPECT_EQ(d.form->dockSites().host(layout::kLeftSite1), d.form.get());
    auto *palette = back->findChild<QToolBar *>(QStringLiteral("ObjectsTB1"));
    ASSERT_TRUE(palette);
    EXPECT_EQ(back->toolBarArea(palette), Qt::LeftToolBarArea);
    EXPECT_TRUE(w.inspector->isVisible());
    EXPECT_TRUE(back->isVisible());   // a widget in the window, not a window of its own
    EXPECT_FALSE(back->isWindow());
}

TEST(DesignerDocking, AToolWindowMovesBetweenSitesAndTheCodeSiteStaysLow)
{
    Designer d;
    d.open();
    auto *watch = toolWindow(layout::kWatchList);
    d.form->addToolWindow(watch, layout::kCodeSite);
    EXPECT_EQ(d.form->dockSites().siteOf(watch), layout::kCodeSite);
    EXPECT_LE(watch->maximumHeight(), 350);
    DockSites &sites = d.form->dockSites();
    sites.dock(watch, layout::kLeftSite1);
    EXPECT_EQ(sites.siteOf(watch), layout::kLeftSite1);
    EXPECT_EQ(watch->parentWidget(), d.form.get());
    EXPECT_EQ(d.form->dockWidgetArea(watch), Qt::LeftDockWidgetArea);
    EXPECT_GT(watch->maximumHeight(), 350);   // the limit is the code site's
    EXPECT_TRUE(sites.windowsIn(layout::kCodeSite).isEmpty());
    // An unknown site floats it.
    sites.dock(watch, QStringLiteral("Nowhere"));
    EXPECT_TRUE(watch->isFloating());
    EXPECT_EQ(sites.siteOf(watch), QString());
}

TEST(DesignerDocking, ToolWindowsComeBackWhereTheyWere)
{
    Designer d;
    d.open();
    {
        ToolWindows w(*d.form);
        DockSites &sites = d.form->dockSites();
        sites.dock(w.inspector, layout::kLeftSite1);
        sites.dock(w.dataTree, QString());   // floating
        w.dataTree->setGeometry(200, 150, 180, 300);
        w.reportTree->hide();
        QApplication::processEvents();
        d.form->close();
    }
    pgx::KeyStore store(d.report.iniFile());
    EXPECT_EQ(
        store.readString(QStringLiteral("Form4.TpgxObjectInspector"), QStringLiteral("Dock4")),
        layout::kLeftSite1);
    EXPECT_EQ(store.readString(QStringLiteral("Form4.TpgxDataTreeForm"), QStringLiteral("Dock4")),
              QString());
    EXPECT_FALSE(store.readBool(QStringLiteral("Form4.TpgxReportTreeForm"),
                                QStringLiteral("Visible"), true));

    Designer again;
    again.report.setIniFile(d.report.iniFile());
    again.open();
    ToolWindows w(*again.form);
    DockSites &sites = again.form->dockSites();
    EXPECT_EQ(sites.siteOf(w.inspector), layout::kLeftSite1);
    EXPECT_TRUE(w.dataTree->isFloating());
    EXPECT_EQ(w.dataTree->size(), QSize(180, 300));
    EXPECT_FALSE(w.reportTree->isVisible());
    EXPECT_EQ(sites.siteOf(w.reportTree), layout::kLeftSite2);
}

TEST(DesignerDocking, TheFormattingToolbarsAreThereInTwoRows)
{
    Designer d;
    d.open();
    QApplication::processEvents();
    for (const QString &name : layout::toolBars()) {
        QToolBar *bar = d.form->toolBar(name);
        ASSERT_TRUE(bar) << name.toStdString();
        EXPECT_TRUE(bar->isFloatable()) << name.toStdString();
        EXPECT_TRUE(bar->isMovable()) << name.toStdString();
        EXPECT_EQ(bar->allowedAreas(), Qt::TopToolBarArea | Qt::BottomToolBarArea);
        EXPECT_EQ(d.form->toolBarArea(bar), Qt::TopToolBarArea);
    }
    QToolBar *standard = d.form->toolBar(layout::kStandardBar);
    QToolBar *text = d.form->toolBar(layout::kTextBar);
    QToolBar *frame = d.form->toolBar(layout::kFrameBar);
    EXPECT_TRUE(standard->isVisible() && text->isVisible() && frame->isVisible());
    EXPECT_FALSE(d.form->toolBar(layout::kAlignBar)->isVisible());
    EXPECT_FALSE(d.form->toolBar(layout::kExtraToolsBar)->isVisible());
    EXPECT_GT(text->y(), standard->y());
    EXPECT_EQ(frame->y(), text->y());
    EXPECT_GT(frame->x(), text->x());
    // Their commands are there; what is still to come says so.
    auto *bold = text->findChild<QAction *>(QStringLiteral("BoldB"));
    ASSERT_TRUE(bold);
    EXPECT_TRUE(bold->isCheckable());
    QAction *variables = nullptr;
    for (QAction *a : standard->actions())
        if (a->objectName() == QLatin1String("VariablesCmd"))
            variables = a;
    ASSERT_TRUE(variables);
    EXPECT_FALSE(variables->isEnabled());
    EXPECT_TRUE(variables->toolTip().contains(QStringLiteral("comes with the data tree")));
}

TEST(DesignerDocking, ToolbarsComeBackWhereTheyWere)
{
    Designer d;
    d.open();
    QApplication::processEvents();
    QToolBar *frame = d.form->toolBar(layout::kFrameBar);
    d.form->addToolBar(Qt::BottomToolBarArea, frame);
    frame->show();
    d.form->toolBar(layout::kTextBar)->hide();
    d.form->toolBar(layout::kAlignBar)->show();
    QApplication::processEvents();
    d.form->close();

    Designer again;
    again.report.setIniFile(d.report.iniFile());
    again.open();
    QApplication::processEvents();
    EXPECT_EQ(again.form->toolBarArea(again.form->toolBar(layout::kFrameBar)),
              Qt::BottomToolBarArea);
    EXPECT_TRUE(again.form->toolBar(layout::kFrameBar)->isVisible());
    EXPECT_FALSE(again.form->toolBar(layout::kTextBar)->isVisible());
    EXPECT_TRUE(again.form->toolBar(layout::kAlignBar)->isVisible());
    // The standard toolbar and the palette stay in the first row.
    EXPECT_EQ(again.form->toolBar(layout::kAlignBar)->y(),
              again.form->toolBar(layout::kStandardBar)->y());
}

TEST(DesignerDocking, AToolbarStoredFloatingFloats)
{
    Designer d;
    {
        pgx::KeyStore store(d.report.iniFile());
        store.writeFloat(QStringLiteral("Form4.TpgxDesignerForm"), QStringLiteral("Scale"), 1);
        const QString s = QStringLiteral("ToolBar4.StandardTB");
        store.writeBool(s, QStringLiteral("Float"), true);
        store.writeInteger(s, QStringLiteral("Left"), 120);
        store.writeInteger(s, QStringLiteral("Top"), 90);
        store.writeInteger(s, QStringLiteral("Width"), 400);
        store.writeInteger(s, QStringLiteral("Height"), 30);
        store.save();
    }
    d.open();
    QToolBar *standard = d.form->toolBar(layout::kStandardBar);
    EXPECT_TRUE(standard->isFloating());
    EXPECT_EQ(standard->pos(), QPoint(120, 90));
    d.form->close();
    pgx::KeyStore store(d.report.iniFile());
    EXPECT_TRUE(store.readBool(QStringLiteral("ToolBar4.StandardTB"), QStringLiteral("Float")));
    EXPECT_EQ(store.readInteger(QStringLiteral("ToolBar4.StandardTB"), QStringLiteral("Left")),
              120);
}

}   // namespace
}   // namespace pgx::test
