#include "launcher/WidgetPrompts.h"

#include <QtCore/QEvent>
#include <QtCore/QEventLoop>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFontDialog>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>

namespace pgx::launcher {

namespace {

// Ends a local event loop when the window it watches is hidden or closed.
class HideWatcher : public QObject
{
public:
    explicit HideWatcher(QEventLoop &loop) : m_loop(loop) { }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide || event->type() == QEvent::Close)
            m_loop.quit();
        return false;
    }

private:
    QEventLoop &m_loop;
};

}   // namespace

bool WidgetPrompts::canShowWindows()
{
    const QString platform = QGuiApplication::platformName();
    return qobject_cast<QApplication *>(QCoreApplication::instance()) && !platform.isEmpty()
        && platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void WidgetPrompts::showMessage(Kind kind, const QString &text)
{
    if (!canShowWindows()) {
        UserPrompts::console().showMessage(kind, text);
        return;
    }
    QMessageBox box(kind == Kind::Error ? QMessageBox::Critical : QMessageBox::Information,
                    caption(kind), text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

std::optional<QString> WidgetPrompts::askPassword(const PasswordRequest &request)
{
    if (!canShowWindows())
        return UserPrompts::console().askPassword(request);
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(request.caption);
    dialog.setLabelText(request.label);
    dialog.setTextEchoMode(QLineEdit::Password);
    dialog.setOkButtonText(request.okText);
    dialog.setCancelButtonText(request.cancelText);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<QString> WidgetPrompts::askSaveFileName(const SaveFileRequest &request)
{
    if (!canShowWindows())
        return UserPrompts::console().askSaveFileName(request);
    const QString chosen = QFileDialog::getSaveFileName(
        QApplication::activeWindow(), request.caption, request.fileName, request.filter);
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

std::optional<QString> WidgetPrompts::askOpenFileName(const SaveFileRequest &request)
{
    if (!canShowWindows())
        return UserPrompts::console().askOpenFileName(request);
    const QString chosen = QFileDialog::getOpenFileName(
        QApplication::activeWindow(), request.caption, request.fileName, request.filter);
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

UserPrompts::Answer WidgetPrompts::askQuestion(const QString &text, bool withCancel)
{
    if (!canShowWindows())
        return UserPrompts::console().askQuestion(text, withCancel);
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (withCancel)
        buttons |= QMessageBox::Cancel;
    switch (QMessageBox::question(QApplication::activeWindow(), QStringLiteral("Confirm"), text,
                                  buttons)) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return withCancel ? Answer::Cancel : Answer::No;
    }
}

UserPrompts::EachAnswer WidgetPrompts::askQuestionForEach(const QString &text)
{
    if (!canShowWindows())
        return UserPrompts::console().askQuestionForEach(text);
    switch (QMessageBox::question(QApplication::activeWindow(), QStringLiteral("Confirm"), text,
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
                                      | QMessageBox::YesToAll)) {
    case QMessageBox::Yes: return EachAnswer::Yes;
    case QMessageBox::No: return EachAnswer::No;
    case QMessageBox::YesToAll: return EachAnswer::All;
    default: return EachAnswer::Cancel;
    }
}

int WidgetPrompts::runDialog(QDialog &dialog)
{
    if (!canShowWindows())
        return UserPrompts::console().runDialog(dialog);
    return dialog.exec();
}

void WidgetPrompts::runWindow(QWidget &window)
{
    if (!canShowWindows())
        return UserPrompts::console().runWindow(window);
    window.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    HideWatcher watcher(loop);
    window.installEventFilter(&watcher);
    window.show();
    loop.exec();
    window.removeEventFilter(&watcher);
}

QAction *WidgetPrompts::runMenu(QMenu &menu, const QPoint &globalPos)
{
    if (!canShowWindows())
        return UserPrompts::console().runMenu(menu, globalPos);
    return menu.exec(globalPos);   // triggers the item chosen
}

bool WidgetPrompts::askColour(QColor &colour)
{
    if (!canShowWindows())
        return UserPrompts::console().askColour(colour);
    const QColor chosen = QColorDialog::getColor(colour, QApplication::activeWindow());
    if (!chosen.isValid())
        return false;
    colour = chosen;
    return true;
}

bool WidgetPrompts::askFont(QFont &font)
{
    if (!canShowWindows())
        return UserPrompts::console().askFont(font);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, QApplication::activeWindow());
    if (!ok)
        return false;
    font = chosen;
    return true;
}

}   // namespace pgx::launcher
