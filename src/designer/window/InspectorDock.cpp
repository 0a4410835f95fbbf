// The object inspector as the designer window's tool window: what it is
// told of the window (the code, the pages, the units) and where its
// splitters are kept.

#include "designer/window/InspectorDock.h"

#include "designer/form/DesignUnits.h"
#include "designer/form/DesignerSettings.h"
#include "designer/form/SettingsSource.h"
#include "designer/form/WindowLayout.h"
#include "designer/inspector/TpgxObjectInspector.h"
#include "designer/inspector/TpgxPropertyEditor.h"
#include "designer/window/TpgxDesignerForm.h"
#include "designer/workspace/TpgxDesignerWorkspace.h"
#include "platform/settings/KeyStore.h"
#include "report/root/TpgxReport.h"

#include <QtGui/QTextBlock>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QPlainTextEdit>

namespace pgx::designer {

InspectorCloseWatcher::InspectorCloseWatcher(TpgxDesignerForm &form, TpgxObjectInspector &inspector)
    : QObject(&inspector), m_form(form), m_inspector(inspector)
{ }

bool InspectorCloseWatcher::eventFilter(QObject *watched, QEvent *event)
{
    // Before the window writes its own settings (which re-reads the store).
    if (watched == &m_form && event->type() == QEvent::Close && !m_form.isPreviewDesigner())
        if (const std::unique_ptr<pgx::KeyStore> store = m_form.report().settingsStore();
            store && m_inspector.splits().write(*store))
            store->save();
    return false;
}

QDockWidget *addInspectorDock(TpgxDesignerForm &form)
{
    auto *dock = new QDockWidget(QStringLiteral("Object Inspector"), &form);
    dock->setObjectName(QStringLiteral("TpgxObjectInspector"));
    auto *inspector = new TpgxObjectInspector(form.model(), dock);
    EditorEnvironment env;
    QPlainTextEdit *code = form.codeEditor();
    env.scriptLines = [&form] { return form.scriptLines(); };
    env.setScriptLines
        = [code](const QStringList &lines) { code->setPlainText(lines.join(QLatin1Char('\n'))); };
    env.showCode = [&form, code](int line, int column) {
        form.showPage(nullptr);
        QTextCursor cursor(code->document()->findBlockByNumber(line - 1));
        cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor,
                            qMin(column - 1, cursor.block().length() - 1));
        code->setTextCursor(cursor);
        code->setFocus();
    };
    env.showPage = [&form](TpgxPage *page) { form.showPage(page); };
    inspector->setEventsAllowed([&form] { return !form.isPreviewDesigner(); });
    inspector->setEnvironment(env, [&form] { return designUnitsFrom(form.units()); });
    dock->setWidget(inspector);
    // Double clicks on the page go to the component editors; the window's
    // page menu takes their items (fillContextMenu).
    TpgxDesignerWorkspace *workspace = form.workspace();
    QObject::connect(workspace, &TpgxDesignerWorkspace::editRequested, inspector,
                     [inspector](TpgxComponent *object) {
                         if (object)
                             inspector->editComponent(*object);
                     });
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    form.addToolWindow(dock, layout::kLeftSite2);

    // The splitters as the settings store has them (or the default layout),
    // written back when the window closes.
    if (const std::unique_ptr<pgx::KeyStore> store = form.report().settingsStore()) {
        const KeyStoreSource stored(*store);
        const MemorySettings defaults = defaultLayout();
        const SettingsSource &source
            = usesDefaultLayout(stored) ? static_cast<const SettingsSource &>(defaults) : stored;
        InspectorSplit splits = InspectorSplit::read(source, 159);
        // The default layout's split was measured for a smaller system
        // font: it shows at least the usual long names whole.
        if (&source == &defaults)
            splits.splitPos
                = std::max(splits.splitPos,
                           inspector->grid()->splitPosFitting(QStringLiteral("BottomMargin")));
        inspector->setSplits(splits);
    }
    auto *closeWatcher = new InspectorCloseWatcher(form, *inspector);
    form.installEventFilter(closeWatcher);
    return dock;
}

}   // namespace pgx::designer
