#pragma once

#include <QtCore/QObject>

class QDockWidget;
class TpgxDesignerForm;

namespace pgx::designer {

class TpgxObjectInspector;

// Writes the inspector's splitters to the settings store when the
// designer window closes.
class InspectorCloseWatcher : public QObject
{
public:
    InspectorCloseWatcher(TpgxDesignerForm &form, TpgxObjectInspector &inspector);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TpgxDesignerForm &m_form;
    TpgxObjectInspector &m_inspector;
};

// Creates the inspector for the designer window, docked at its left
// (object name "TpgxObjectInspector"), 159 pixels wide; the workspace's
// double click and context menu go to the component editors.
QDockWidget *addInspectorDock(TpgxDesignerForm &form);

}   // namespace pgx::designer
