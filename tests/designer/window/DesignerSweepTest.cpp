// The designer window used as a user who clicks everything: in each of
// several states every enabled command, toolbar and palette button, menu
// item, box entry and page-menu item is used in turn, each from the same
// starting point. Nothing may open a window past the test's seams; what a
// control changed must mark the report modified, Undo must take it back to
// the byte and Redo must give it again; the template stays loadable.

#include "designer/DesignerFormSupport.h"
#include "designer/commands/FileCommands.h"
#include "designer/commands/HelpCommand.h"
#include "designer/commands/LanguageCommand.h"

#include "designer/dialogs/TpgxOptionsEditor.h"
#include "designer/form/PageTabs.h"
#include "designer/inspector/TpgxObjectInspector.h"
#include "designer/inspector/TpgxPropertyEditor.h"
#include "designer/model/DesignerModel.h"
#include "designer/workspace/TpgxDesignerWorkspace.h"
#include "preview/dialogs/TpgxSearchDialog.h"
#include "report/bands/TpgxBand.h"
#include "report/component/TpgxFont.h"
#include "report/pages/TpgxDialogPage.h"
#include "report/pages/TpgxReportPage.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QSet>
#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QWidgetAction>

#include <QtTest/QTest>

#include <functional>
#include <iostream>
#include <set>

namespace pgx::test {
namespace {

using designer::DesignerCommand;
using Tool = designer::TpgxDesignerWorkspace::Tool;

// Closes every window that opens past the seams (a dialog run on its own,
// a menu executed, a preview window), and says which.
class WindowWatch
{
public:
    QStringList opened;

    WindowWatch()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                m_known.insert(w);
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { sweep(); });
        m_timer.start();
    }
    void know(QWidget *w) { m_known.insert(w); }
    void sweep()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || m_known.contains(w) || w->inherits("QTipLabel"))
                continue;
            opened << QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ')
                    + w->objectName() + QLatin1Char(' ') + w->windowTitle();
            if (auto *dialog = qobject_cast<QDialog *>(w))
                dialog->reject();
            else
                w->close();
        }
    }

private:
    QSet<QWidget *> m_known;
    QTimer m_timer;
};

// Every seam of the window answered: questions Yes once (then Cancel), each
// question of Replace Yes once (then Cancel), file dialogs cancelled, the
// search dialog with a text to look for, the other dialogs (the editors',
// the options, the colour and font dialogs) OK as opened, menus by the item
// the test names, help pages recorded.
struct Seams
{
    QString menuChoice;      // the page menu's item to choose
    QStringList menuItems;   // the editor items the page menu offered
    QStringList helpPages;
    QString searchText = QStringLiteral("e");

    explicit Seams(ScriptedPrompts &prompts)
    {
        prompts.onDialog = [this](QDialog &dialog) {
            if (auto *search = qobject_cast<preview::TpgxSearchDialog *>(&dialog)) {
                search->setText(searchText);
                search->setReplaceText(searchText.toUpper());
            }
            return int(QDialog::Accepted);
        };
        prompts.onColour = [](QColor &) { return true; };
        prompts.onFont = [](QFont &) { return true; };
        prompts.onMenu = [this](QMenu &menu, const QPoint &) -> QAction * {
            menuItems.clear();
            QAction *chosen = nullptr;
            for (QAction *a : menu.actions()) {
                if (a->isSeparator() || a->menu() || !a->isEnabled() || !a->isVisible())
                    continue;
                const QString key = a->objectName().isEmpty() ? a->text() : a->objectName();
                // The window's own commands are swept as they are; the
                // selected object's editor items only show here.
                if (a->objectName().isEmpty())
                    menuItems << key;
                if (key == menuChoice)
                    chosen = a;
            }
            return chosen;
        };
        designer::HelpCommand::setOpener([this](const QString &page) { helpPages << page; });
    }
    ~Seams() { designer::HelpCommand::setOpener({}); }
};

// One control of the window: whether a user can use it now, and using it.
struct Control
{
    QString name;
    std::function<bool()> usable;
    std::function<void()> use;
};

QString keyOf(const QAction *a)
{
    return a->objectName().isEmpty() ? a->text() : a->objectName();
}

// Commands that leave the report being designed (or the window) are not
// part of the sweep; their own tests cover them.
bool leavesTheReport(const QAction *a, const TpgxDesignerForm &form)
{
    static const QStringList names{"ExitCmd", "NewReportCmd", "OpenCmd", "NewItemCmd"};
    if (names.contains(a->objectName()) || form.recentFiles().contains(a->text()))
        return true;
    const auto *menu = qobject_cast<const QMenu *>(a->parent());
    return menu && menu->objectName() == QLatin1String("LanguageMenu");
}

// The state a control is used in: the template (the invoice, or the invoice
// with an empty second report page and a dialog page), the page shown
// ("" the code page) and the objects selected.
struct SweepState
{
    const char *what;
    bool extraPages;
    const char *page;
    QStringList selected;
};

class Sweep
{
public:
    Designer d;
    Seams seams{d.prompts};
    QString base[2];   // the templates the states start from
    QString extraReportPage, dialogPage;
    QStringList faults;
    QStringList messages;   // what the prompts said, for the failure text
    int used = 0;

    Sweep()
    {
        qputenv("XDG_CONFIG_HOME", d.dir.filePath(QStringLiteral("config")).toUtf8());
        designer::LanguageCommand::setLanguageFolder(d.dir.path());
        base[0] = d.copyOfExample(QStringLiteral("invoice.pgr"));
        d.report.loadFromFile(base[0], true);
        d.report.setIniFile(d.dir.filePath(QStringLiteral("designer.ini")));
        d.open();
        // The same template with an empty report page and a dialog page,
        // added through the window's own commands.
        d.form->action(DesignerCommand::NewPage)->trigger();
        extraReportPage = d.form->currentPage()->name();
        d.form->action(DesignerCommand::NewDialog)->trigger();
        dialogPage = d.form->currentPage()->name();
        base[1] = d.dir.filePath(QStringLiteral("pages.pgr"));
        d.prompts.fileNames = {base[1]};
        EXPECT_TRUE(d.form->fileCommands().saveReport(true));
        QGuiApplication::clipboard()->clear();
        reopen(base[0]);
    }
    ~Sweep()
    {
        d.form.reset();
        QGuiApplication::clipboard()->clear();
        designer::LanguageCommand::setLanguageFolder({});
        qunsetenv("XDG_CONFIG_HOME");
    }

    void reopen(const QString &file)
    {
        d.form->markModified(false);
        d.prompts.answers.clear();
        ASSERT_TRUE(d.form->fileCommands().openReport(file));
        m_openFile = file;
    }

    // The report as the user would keep it: the template and the code
    // shown.
    QByteArray state()
    {
        return saved(d.report) + "\n--code--\n" + d.form->codeEditor()->toPlainText().toUtf8();
    }

    void establish(const SweepState &s)
    {
        const QString file = base[s.extraPages ? 1 : 0];
        if (file != m_openFile)
            reopen(file);
        designer::TpgxDesignerWorkspace *workspace = d.form->workspace();
        workspace->setInsertion({});
        workspace->setTool(Tool::Select);
        d.form->setUnits(0);
        // At 100 %, whatever zoom the last control chose.
        if (auto *zoom = d.form->findChild<QComboBox *>(QStringLiteral("ScaleCB"));
            zoom && zoom->currentText() != QLatin1String("100%")) {
            zoom->setCurrentText(QStringLiteral("100%"));
            emit zoom->lineEdit()->returnPressed();
        }
        QString pageName = QString::fromLatin1(s.page);
        if (pageName == QLatin1String("+page"))
            pageName = extraReportPage;
        else if (pageName == QLatin1String("+dialog"))
            pageName = dialogPage;
        auto *page = qobject_cast<TpgxPage *>(d.report.findObject(pageName));
        if (!pageName.isEmpty()) {
            ASSERT_TRUE(page) << s.what;
        }
        if (d.form->currentPage() != page || !page)
            d.form->showPage(page);
        QList<TpgxComponent *> selection;
        for (const QString &name : s.selected) {
            TpgxComponent *object = d.report.findObject(name);
            ASSERT_TRUE(object) << s.what << " " << name.toStdString();
            selection << object;
        }
        if (page)
            d.form->model().select(selection);
        d.form->codeEditor()->moveCursor(QTextCursor::Start);
        d.form->markModified(false);
        d.prompts.answers = {UserPrompts::Answer::Yes};
        d.prompts.eachAnswers = {UserPrompts::EachAnswer::Yes};
        d.prompts.fileNames.clear();
        seams.menuChoice.clear();
    }

    // Every control a user could reach in this state.
    QList<Control> controls()
    {
        QList<Control> list;
        TpgxDesignerForm &form = *d.form;
        for (QMenu *menu : form.findChildren<QMenu *>())
            emit menu->aboutToShow();
        for (QAction *a : form.findChildren<QAction *>()) {
            if (a->isSeparator() || a->menu() || qobject_cast<QWidgetAction *>(a)
                || leavesTheReport(a, form))
                continue;
            QPointer<QMenu> menu = qobject_cast<QMenu *>(a->parent());
            const QString key = keyOf(a);
            // A category's menu makes its items anew each time it opens.
            const auto find = [menu, key, action = QPointer<QAction>(a)]() -> QAction * {
                if (!menu)
                    return action;
                emit menu->aboutToShow();
                for (QAction *item : menu->actions())
                    if (keyOf(item) == key)
                        return item;
                return nullptr;
            };
            list.append({(menu ? menu->objectName() + QLatin1Char('/') : QString()) + key,
                         [find] {
                             QAction *found = find();
                             return found && found->isEnabled() && found->isVisible();
                         },
                         [find] { find()->trigger(); }});
        }
        for (QComboBox *box : form.findChildren<QComboBox *>()) {
            QPointer<QComboBox> guarded(box);
            const auto usable = [guarded] { return guarded && guarded->isEnabled(); };
            // Its first, a middle and its last entry.
            for (int i : std::set<int>{0, int(box->count()) / 2, int(box->count()) - 1}) {
                if (i < 0)
                    continue;
                list.append(
                    {box->objectName() + QLatin1Char('[') + box->itemText(i) + QLatin1Char(']'),
                     usable, [guarded, i] {
                         guarded->setCurrentIndex(i);
                         emit guarded->activated(i);
                     }});
            }
            if (!box->isEditable())
                continue;
            // What a user may type and confirm with Enter.
            for (const char *typed : {"", "abc", "-3", "0,05", "99999"})
                list.append({box->objectName() + QLatin1String(" typed '") + QLatin1String(typed)
                                 + QLatin1Char('\''),
                             usable, [guarded, typed] {
                                 guarded->setCurrentText(QLatin1String(typed));
                                 emit guarded->lineEdit()->returnPressed();
                             }});
        }
        // The page menu's items, the selected object's editor items with them.
        if (form.currentPage()) {
            seams.menuChoice.clear();
            emit form.workspace()->pageMenuRequested(QPoint());
            for (const QString &item : QStringList(seams.menuItems))
                list.append({QStringLiteral("PagePopup/") + item, [] { return true; },
                             [this, item] {
                                 seams.menuChoice = item;
                                 emit d.form->workspace()->pageMenuRequested(QPoint());
                             }});
        }
        return list;
    }

    // A palette entry waits for a click on the page: the user clicks into
    // the first band (or near the page's corner).
    void finishInsertion()
    {
        designer::TpgxDesignerWorkspace *workspace = d.form->workspace();
        if (workspace->insertion().isEmpty() || !d.form->currentPage())
            return;
        QPointF at(40, 40);
        for (TpgxComponent *object : d.form->currentPage()->objects())
            if (auto *band = qobject_cast<TpgxBand *>(object)) {
                at = QPointF(band->left() + 150, band->top() + 4);
                break;
            }
        QTest::mouseClick(workspace, Qt::LeftButton, {}, workspace->toWidget(at).toPoint());
    }

    void fault(const SweepState &s, const QString &control, const QString &what)
    {
        faults << QString::fromLatin1(s.what) + QStringLiteral(": ") + control
                + QStringLiteral(": ") + what;
    }

    void run(const SweepState &s, WindowWatch &watch)
    {
        establish(s);
        const QList<Control> all = controls();
        for (const Control &control : all) {
            QElapsedTimer took;
            took.start();
            establish(s);
            if (!control.usable())
                continue;
            ++used;
            if (m_trace)
                std::cerr << s.what << ": " << control.name.toStdString() << std::endl;
            const QByteArray before = state();
            d.prompts.messages.clear();
            control.use();
            finishInsertion();
            QCoreApplication::processEvents();
            watch.sweep();
            if (!watch.opened.isEmpty()) {
                fault(s, control.name, QStringLiteral("opened ") + watch.opened.join(", "));
                watch.opened.clear();
            }
            for (const QString &message : std::as_const(d.prompts.messages))
                messages << QString::fromLatin1(s.what) + QStringLiteral(": ") + control.name
                        + QStringLiteral(": ") + message;
            const QByteArray after = state();
            if (after != before)
                checkUndoable(s, control.name, before, after);
            // Whatever happened, the template saved now loads again.
            TpgxReport again;
            QBuffer buffer;
            buffer.setData(saved(d.report));
            buffer.open(QIODevice::ReadOnly);
            again.loadFromStream(&buffer);
            if (!again.errors().isEmpty())
                fault(s, control.name,
                      QStringLiteral("the template saved does not load: ")
                          + again.errors().join(QLatin1Char(' ')));
            if (m_trace)
                std::cerr << "  " << took.elapsed() << " ms" << std::endl;
        }
    }

    static QByteArray reportPart(const QByteArray &state)
    {
        return state.left(state.indexOf("\n--code--\n"));
    }

    void checkUndoable(const SweepState &s, const QString &control, const QByteArray &before,
                       const QByteArray &after)
    {
        designer::DesignerModel &model = d.form->model();
        if (!d.form->isModified())
            fault(s, control, QStringLiteral("changed the report but not marked it modified"));
        int steps = 0;
        if (!d.form->currentPage() && reportPart(before) == reportPart(after)) {
            // Only the code changed, on the code page: the editor's own Undo.
            QPlainTextEdit *code = d.form->codeEditor();
            while (state() != before && code->document()->isUndoAvailable() && steps++ < 10)
                d.form->action(DesignerCommand::Undo)->trigger();
            if (state() != before)
                fault(s, control, QStringLiteral("Undo does not give the code back"));
            reopen(m_openFile);
            return;
        }
        if (!model.canUndo()) {
            fault(s, control,
                  QStringLiteral("changed the report without an undo step: ")
                      + firstDifference(before, after));
            reopen(m_openFile);
            return;
        }
        // Undo while there is something of this control's to take back.
        while (state() != before && model.canUndo() && steps < 10) {
            model.undo();
            ++steps;
        }
        if (state() != before) {
            fault(s, control,
                  QStringLiteral("Undo does not give the report back: ")
                      + firstDifference(before, state()));
            reopen(m_openFile);
            return;
        }
        for (int i = 0; i < steps; ++i)
            model.redo();
        if (state() != after)
            fault(s, control,
                  QStringLiteral("Redo does not give the change again: ")
                      + firstDifference(after, state()));
        for (int i = 0; i < steps; ++i)
            model.undo();
        if (state() != before)
            reopen(m_openFile);
    }

    static QString firstDifference(const QByteArray &expected, const QByteArray &got)
    {
        const QList<QByteArray> a = expected.split('\n');
        const QList<QByteArray> b = got.split('\n');
        for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
            if (a.value(i) != b.value(i))
                return QStringLiteral("line %1: '%2' became '%3'")
                    .arg(i + 1)
                    .arg(QString::fromUtf8(a.value(i).left(300)),
                         QString::fromUtf8(b.value(i).left(300)));
        return {};
    }

private:
    QString m_openFile;
    // PGX_SWEEP_TRACE=1 names each control before it is used.
    bool m_trace = qEnvironmentVariableIsSet("PGX_SWEEP_TRACE");
};

TEST(DesignerSweep, EveryControlInEveryStateIsSafeAndUndoable)
{
    Sweep sweep;
    WindowWatch watch;
    watch.know(sweep.d.form.get());
    const SweepState states[] = {
        {"the code page", false, "", {}},
        {"the data page", false, "Data", {}},
        {"the report page itself", false, "Page1", {}},
        {"one text", false, "Page1", {"TitleMemo"}},
        {"two texts and a line in three bands",
         false,
         "Page1",
         {"SellerMemo", "ItemMemo", "SeparatorLine"}},
        {"a picture", false, "Page1", {"Logo"}},
        {"a band with a child", false, "Page1", {"MasterData1"}},
        {"a system text", false, "Page1", {"PageNumber"}},
        {"an empty report page", true, "+page", {}},
        {"a dialog page", true, "+dialog", {}},
    };
    QElapsedTimer clock;
    clock.start();
    for (const SweepState &s : states) {
        sweep.run(s, watch);
        ASSERT_FALSE(HasFatalFailure()) << s.what;
    }
    EXPECT_GT(sweep.used, 500) << "the sweep reached the window's controls";
    EXPECT_TRUE(sweep.faults.isEmpty()) << sweep.faults.join(QLatin1Char('\n')).toStdString();
    if (qEnvironmentVariableIsSet("PGX_SWEEP_VERBOSE"))
        std::cerr << sweep.messages.join(QLatin1Char('\n')).toStdString() << "\n"
                  << sweep.used << " uses in " << clock.elapsed() << " ms\n";
}

}   // namespace
}   // namespace pgx::test
