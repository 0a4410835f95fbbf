// pagoryn [template.pgr] | --preview TEMPLATE.pgr | FILE.pgp: the desktop program: the
// designer on a template, or the preview.
#include "designer/inspector/InspectorRegistries.h"
#include "designer/window/DesignerRegistration.h"
#include "launcher/PreviewProgram.h"
#include "launcher/TfrmMain.h"
#include "launcher/WidgetPrompts.h"
#include "objects/ReportRuntime.h"
#include "platform/MainStack.h"

#include <QtCore/QTimer>
#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>

namespace {

// The program's icon, drawn rather than shipped: the red "Pgr" of the splash.
QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::white);
        QPainter painter(&pixmap);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(size * 2 / 5);
        painter.setFont(font);
        painter.setPen(Qt::red);
        painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("Pgr"));
        painter.setPen(QPen(Qt::black, qMax(1, size / 16)));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
        icon.addPixmap(pixmap);
    }
    return icon;
}

}   // namespace

int main(int argc, char **argv)
{
    // Report scripts run on this thread: room for deep recursion first.
    pgx::raiseMainStackLimit(pgx::kMainStackBytes);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pagoryn"));
    // No display name: the desktop would append it to every window's title
    // ("Pagoryn - invoice.pgr — Pagoryn", "Error — Pagoryn"), which already
    // say what they are.
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    QApplication::setApplicationVersion(QStringLiteral(PGX_VERSION));
    QApplication::setWindowIcon(programIcon());

    // Registrations run once, explicitly, before any template is read.
    pgx::setUpReportRuntime();
    pgx::designer::registerDesigner();
    pgx::designer::registerDesignerEditors();

    pgx::launcher::WidgetPrompts prompts;
    pgx::ScopedUserPrompts usePrompts(prompts);

    // Unattended runs (smoke tests, batch checks) close the program's
    // windows after a while, as a user would: nothing waits for ever.
    if (const int ms = qEnvironmentVariableIntValue("PAGORYN_CLOSE_AFTER_MS"); ms > 0) {
        auto *closer = new QTimer(&app);
        closer->setInterval(ms);
        QObject::connect(closer, &QTimer::timeout, [] { QApplication::closeAllWindows(); });
        closer->start();
    }

    QString previewFile;
    if (pgx::launcher::wantsPreview(QApplication::arguments().mid(1), &previewFile))
        return pgx::launcher::runPreview(previewFile);

    pgx::launcher::TfrmMain form(QApplication::arguments().mid(1),
                                 QApplication::applicationFilePath());
    QObject::connect(&form, &pgx::launcher::TfrmMain::finished, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    form.show();
    return app.exec();
}
