// The designer options: what the dialog may change, what OK keeps, and the
// dialog itself driven without blocking.

#include "designer/DesignerFormSupport.h"
#include "designer/commands/FileCommands.h"

#include "designer/dialogs/TpgxOptionsEditor.h"
#include "designer/form/DesignerOptions.h"
#include "designer/form/DesignerSettings.h"
#include "designer/form/TpgxDesigner.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

namespace pgx::test {
namespace {

using namespace designer;

DesignerSettings changed()
{
    DesignerSettings s;
    s.grid1 = 0.5;
    s.grid2 = 0.25;
    s.grid3 = 8;
    s.grid4 = 10;
    s.showGrid = false;
    s.bandsGap = 12;
    s.freeBands = true;
    s.scriptFontName = QStringLiteral("Liberation Mono");
    s.scriptFontSize = 12;
    s.workspaceColor = 0xC0C0C0;
    return s;
}

TEST(DesignerOptions, UnitChoicesFollowTheGridShown)
{
    struct Case
    {
        GridKind shown;
        bool enabled;
    };
    // A dialog page's grid or a dot-matrix page's characters: what the unit
    // choices set would not be what the user sees.
    const Case cases[] = {{GridKind::Centimetres, true},
                          {GridKind::Inches, true},
                          {GridKind::Pixels, true},
                          {GridKind::Dialog, false},
                          {GridKind::Characters, false}};
    for (const Case &c : cases) {
        DesignerOptions options(DesignerSettings{}, 1, c.shown);
        EXPECT_EQ(options.unitChoicesEnabled(), c.enabled) << int(c.shown);
        options.values = changed();
        options.units = 2;
        const DesignerSettings after = options.accepted(DesignerSettings{});
        // The dialog grid and the other options always go in.
        EXPECT_EQ(after.grid4, 10) << int(c.shown);
        EXPECT_FALSE(after.showGrid);
        EXPECT_EQ(after.bandsGap, 12);
        EXPECT_TRUE(after.freeBands);
        EXPECT_EQ(after.scriptFontName, QStringLiteral("Liberation Mono"));
        // The unit grids and the units only when they could be chosen.
        EXPECT_EQ(after.grid1, c.enabled ? 0.5 : 0.1) << int(c.shown);
        EXPECT_EQ(after.grid3, c.enabled ? 8 : 4) << int(c.shown);
        EXPECT_EQ(after.savedUnits, c.enabled ? 2 : 0) << int(c.shown);
        EXPECT_EQ(options.acceptedUnits(1), c.enabled ? 2 : 1) << int(c.shown);
    }
}

TEST(DesignerOptions, OkKeepsWhatTheDialogDoesNotShowAndRefusesNonsense)
{
    DesignerSettings current;
    current.scale = 1.5;
    current.recentFiles = {QStringLiteral("/a.pgr")};
    current.showRulers = false;
    DesignerOptions options(current, 0, GridKind::Centimetres);
    options.values.grid1 = 0;            // no grid at all: ignored
    options.values.scriptFontSize = 0;   // a size box holding no number
    options.values.bandsGap = -3;
    options.values.workspaceColor = 0;   // black would stop the settings being written
    const DesignerSettings after = options.accepted(current);
    EXPECT_EQ(after.scale, 1.5);
    EXPECT_EQ(after.recentFiles, current.recentFiles);
    EXPECT_FALSE(after.showRulers);
    EXPECT_EQ(after.grid1, current.grid1);
    EXPECT_EQ(after.scriptFontSize, current.scriptFontSize);
    EXPECT_EQ(after.bandsGap, current.bandsGap);
    EXPECT_TRUE(after.canWrite());
}

TEST(DesignerOptions, RestoreDefaultsTakesTheDefaultLayout)
{
    DesignerSettings current = changed();
    current.recentFiles = {QStringLiteral("/a.pgr")};
    DesignerOptions options(current, 2, GridKind::Pixels);
    options.restoreDefaults();
    EXPECT_EQ(options.values.grid1, 0.1);
    EXPECT_EQ(options.values.grid4, 4);
    EXPECT_TRUE(options.values.showGrid);
    EXPECT_EQ(options.values.bandsGap, 4);
    EXPECT_FALSE(options.values.freeBands);
    EXPECT_TRUE(options.values.editAfterInsert);   // the default layout says so
    EXPECT_EQ(options.values.scriptFontName, QStringLiteral("Courier New"));
    EXPECT_EQ(options.values.workspaceColor, TpgxDesigner::kWindowColor);
    EXPECT_EQ(options.units, 0);
    EXPECT_EQ(options.values.recentFiles, current.recentFiles);   // not the dialog's
}

// Runs the options dialog of the window with `answer` filling it in.
void runOptions(Designer &d, std::function<int(TpgxOptionsEditor &)> answer)
{
    int asked = 0;
    d.prompts.onDialog = [&](QDialog &dialog) {
        ++asked;
        auto *options = qobject_cast<TpgxOptionsEditor *>(&dialog);
        EXPECT_TRUE(options) << "the options dialog";
        return options ? answer(*options) : int(QDialog::Rejected);
    };
    d.form->action(DesignerCommand::Options)->trigger();
    d.prompts.onDialog = nullptr;
    EXPECT_EQ(asked, 1);
}

template<class W>
W *control(TpgxOptionsEditor &dialog, const char *name)
{
    W *widget = dialog.findChild<W *>(QString::fromLatin1(name));
    EXPECT_TRUE(widget) << name;
    return widget;
}

TEST(DesignerOptions, TheOptionsCommandChangesTheGridAndUnits)
{
    Designer d;
    d.open();
    QString caption;
    bool startupShown = true;
    runOptions(d, [&](TpgxOptionsEditor &dialog) {
        caption = dialog.windowTitle();
        startupShown = !control<QCheckBox>(dialog, "StartupCB")->isHidden();
        control<QRadioButton>(dialog, "InchesRB")->setChecked(true);
        control<QDoubleSpinBox>(dialog, "InchesE")->setValue(0.25);
        control<QCheckBox>(dialog, "ShowGridCB")->setChecked(false);
        control<QSpinBox>(dialog, "GapE")->setValue(10);
        control<QComboBox>(dialog, "CodeWindowSizeCB")->setCurrentText(QStringLiteral("14"));
        dialog.accept();
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(caption, QStringLiteral("Designer Options"));
    EXPECT_FALSE(startupShown);   // not a standalone designer
    EXPECT_EQ(d.form->units(), 1);
    EXPECT_EQ(d.form->settings().grid2, 0.25);
    EXPECT_NEAR(d.form->model().grid().stepX, 0.25 * 96, 1e-9);
    EXPECT_FALSE(d.form->model().grid().show);
    EXPECT_EQ(d.form->model().grid().gap, 10);
    EXPECT_EQ(d.form->codeEditor()->font().pointSize(), 14);

    // Cancel changes nothing.
    runOptions(d, [&](TpgxOptionsEditor &dialog) {
        control<QRadioButton>(dialog, "CMRB")->setChecked(true);
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(d.form->units(), 1);

    // Restore defaults closes as OK does, with the default layout.
    runOptions(d, [&](TpgxOptionsEditor &dialog) {
        control<QPushButton>(dialog, "RestoreDefaultsB")->click();
        return dialog.result();
    });
    EXPECT_EQ(d.form->units(), 0);
    EXPECT_TRUE(d.form->model().grid().show);
    EXPECT_EQ(d.form->settings().grid2, 0.1);
}

TEST(DesignerOptions, OnADialogPageTheUnitsCannotBeChosen)
{
    Designer d;
    d.open();
    d.form->fileCommands().newDialog();
    bool unitsEnabled = true, sizeEnabled = true;
    runOptions(d, [&](TpgxOptionsEditor &dialog) {
        unitsEnabled = control<QRadioButton>(dialog, "PixelsRB")->isEnabled();
        sizeEnabled = control<QDoubleSpinBox>(dialog, "CME")->isEnabled();
        control<QDoubleSpinBox>(dialog, "DialogFormE")->setValue(8);
        dialog.accept();
        return int(QDialog::Accepted);
    });
    EXPECT_FALSE(unitsEnabled);
    EXPECT_FALSE(sizeEnabled);
    EXPECT_EQ(d.form->settings().grid4, 8);
    EXPECT_NEAR(d.form->model().grid().stepX, 8, 1e-9);
}

}   // namespace
}   // namespace pgx::test
