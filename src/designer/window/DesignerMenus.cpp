// The page and tab menus, and the keys the window sees before its
// controls.

#include "designer/inspector/TpgxObjectInspector.h"
#include "designer/model/DesignerModel.h"
#include "designer/window/TpgxDesignerForm.h"
#include "designer/workspace/TpgxDesignerWorkspace.h"
#include "platform/UserPrompts.h"
#include "report/pages/TpgxDataPage.h"
#include "report/pages/TpgxDialogPage.h"
#include "report/root/TpgxReport.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTextEdit>

using namespace pgx::designer;

namespace {

void runMenu(QMenu &menu, const QPoint &globalPos)
{
    if (menu.isEmpty())
        return;
    pgx::UserPrompts::current().runMenu(menu, globalPos);
}

}   // namespace

// --- the page menu and the tab menu --------------------------------------------------------

void TpgxDesignerForm::buildContextMenus()
{
    using C = DesignerCommand;
    connect(m_workspace, &TpgxDesignerWorkspace::pageMenuRequested, this, [this](const QPoint &at) {
        QMenu menu(this);
        menu.setObjectName(QStringLiteral("PagePopup"));
        QAction *edit = action(C::Edit);
        menu.addAction(edit);
        menu.setDefaultAction(edit);
        if (action(C::AddChildBand)->isEnabled())
            menu.addAction(action(C::AddChildBand));
        menu.addSeparator();
        // The selected object's own editor items.
        if (auto *inspector = findChild<TpgxObjectInspector *>())
            inspector->fillContextMenu(menu);
        menu.addSeparator();
        for (C c :
             {C::Cut, C::Copy, C::Paste, C::Delete, C::SelectAll, C::BringToFront, C::SendToBack})
            menu.addAction(action(c));
        if (qobject_cast<TpgxDialogPage *>(m_page))
            menu.addAction(action(C::TabOrder));
        runMenu(menu, at);
    });
    m_tabs->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tabs, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        QMenu menu(this);
        menu.setObjectName(QStringLiteral("TabPopup"));
        for (C c : {C::NewPage, C::NewDialog, C::DeletePage, C::PageSettings})
            menu.addAction(action(c));
        runMenu(menu, m_tabs->mapToGlobal(at));
    });
}

// --- keys seen before the controls ------------------------------------------------------

bool TpgxDesignerForm::eventFilter(QObject *watched, QEvent *event)
{
    // A key the workspace ignores travels up its parents; it is not sent
    // to the workspace again.
    static bool forwarding = false;
    if (!forwarding && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->window() == this && isActiveWindow()
            && !widget->isAncestorOf(m_workspace)) {
            KeyFocus focus;
            focus.dataOrDialogPage
                = qobject_cast<TpgxDataPage *>(m_page) || qobject_cast<TpgxDialogPage *>(m_page);
            focus.inEditBox = qobject_cast<QLineEdit *>(widget)
                || qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QComboBox *>(widget)
                || qobject_cast<QPlainTextEdit *>(widget) || qobject_cast<QTextEdit *>(widget)
                || (widget->parentWidget()
                    && qobject_cast<QPlainTextEdit *>(widget->parentWidget()));
            focus.inWorkspace = m_workspace->isAncestorOf(widget) || widget == m_workspace;
            if (forwardsKeyToWorkspace(focus)) {
                forwarding = true;
                QCoreApplication::sendEvent(m_workspace, event);
                forwarding = false;
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
