// The desktop's prompts where nobody could answer a window: the suite runs
// on the offscreen platform, where every prompt must return at once.
#include "launcher/WidgetPrompts.h"
#include "launcher/LauncherTestSupport.h"

#include <gtest/gtest.h>

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>

namespace pgx::launcher {
namespace {

TEST(WidgetPrompts, WithoutAScreenPromptsAreCancelledAtOnce)
{
    test::widgetApplication();
    WidgetPrompts prompts;
    ASSERT_FALSE(WidgetPrompts::canShowWindows());
    EXPECT_EQ(prompts.askSaveFileName({QStringLiteral("Print To File"),
                                       QStringLiteral("Printer files (*.prn)"),
                                       QStringLiteral("/tmp/report.prn")}),
              std::nullopt);
    EXPECT_EQ(
        prompts.askPassword({QStringLiteral("Password"), QStringLiteral("Enter the password:"),
                             QStringLiteral("OK"), QStringLiteral("Cancel")}),
        std::nullopt);
}

TEST(WidgetPrompts, WithoutAScreenWindowsAndMenusAreNeverShown)
{
    test::widgetApplication();
    WidgetPrompts prompts;
    QDialog dialog;
    EXPECT_EQ(prompts.runDialog(dialog), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());

    QMainWindow window;
    prompts.runWindow(window);   // returns: no local loop waits on it
    EXPECT_FALSE(window.isVisible());

    QMenu menu;
    bool triggered = false;
    QObject::connect(menu.addAction(QStringLiteral("Item")), &QAction::triggered,
                     [&triggered] { triggered = true; });
    EXPECT_EQ(prompts.runMenu(menu, QPoint(10, 10)), nullptr);
    EXPECT_FALSE(triggered);

    QColor colour(Qt::red);
    EXPECT_FALSE(prompts.askColour(colour));
    EXPECT_EQ(colour, QColor(Qt::red));
    QFont font(QStringLiteral("Serif"), 13);
    EXPECT_FALSE(prompts.askFont(font));
    EXPECT_EQ(font.pointSize(), 13);
}

}   // namespace
}   // namespace pgx::launcher
