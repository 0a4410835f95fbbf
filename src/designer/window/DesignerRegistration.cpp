#include "designer/window/DesignerRegistration.h"

#include "designer/window/TpgxDesignerForm.h"
#include "report/root/TpgxReport.h"

#include <QtCore/QEvent>
#include <QtCore/QEventLoop>

namespace pgx::designer {

namespace {

class CloseWatcher : public QObject
{
public:
    explicit CloseWatcher(QEventLoop &loop) : m_loop(loop) { }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && !static_cast<QWidget *>(watched)->isVisible())
            m_loop.quit();
        return false;
    }

private:
    QEventLoop &m_loop;
};

void openDesigner(TpgxReport &report, bool, bool)
{
    TpgxDesignerForm form(report);
    QEventLoop loop;
    CloseWatcher watcher(loop);
    form.installEventFilter(&watcher);
    form.showMaximized();
    loop.exec();
}

}   // namespace

void registerDesigner()
{
    TpgxReport::setDesignerFactory(openDesigner);
}

}   // namespace pgx::designer
