#include "designer/inspector/TpgxObjectInspector.h"

#include "designer/form/DesignerSettings.h"
#include "designer/form/WindowLayout.h"
#include "designer/inspector/InspectorRegistries.h"
#include "designer/inspector/PropertyEditors.h"
#include "designer/inspector/TpgxComponentEditor.h"
#include "designer/model/DesignerModel.h"
#include "designer/workspace/TpgxDesignerWorkspace.h"
#include "platform/Error.h"
#include "platform/UserPrompts.h"
#include "report/component/TpgxFont.h"
#include "report/resources/TpgxResources.h"
#include "report/root/TpgxReport.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>

namespace pgx::designer {

namespace {

constexpr int kButtonWidth = 15;
constexpr int kIndent = 12;
constexpr QRgb kValueColor = 0x000080;   // dark blue (8388608 as 0x00BBGGRR)

bool isBoolean(const TpgxPropertyItem *item)
{
    return dynamic_cast<const BooleanEditor *>(item->editor.get())
        || dynamic_cast<const SetElementEditor *>(item->editor.get());
}

// The top-level rows drawn in bold.
bool isBold(const InspectorGrid::Row &row)
{
    static const QStringList names{"Name", "Left", "Top", "Width", "Height"};
    return row.level == 0 && names.contains(row.item->name());
}

QString pathOf(const QList<InspectorGrid::Row> &rows, int index)
{
    QStringList parts{rows[index].item->caption()};
    int level = rows[index].level;
    for (int i = index - 1; i >= 0 && level > 0; --i)
        if (rows[i].level < level) {
            parts.prepend(rows[i].item->caption());
            level = rows[i].level;
        }
    return parts.join(QLatin1Char('.'));
}

}   // namespace

// --- the grid ------------------------------------------------------------------------------

InspectorGrid::InspectorGrid(QWidget *parent) : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("PropsPB"));
    m_rowHeight = fontMetrics().height() + 3;
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setMouseTracking(true);
    m_edit = new QLineEdit(viewport());
    m_edit->setObjectName(QStringLiteral("EditBox"));
    m_edit->setFrame(false);
    m_edit->hide();
    m_edit->installEventFilter(this);
    m_listButton = new QToolButton(viewport());
    m_listButton->setText(QStringLiteral("\u25BE"));
    m_listButton->hide();
    m_dialogButton = new QToolButton(viewport());
    m_dialogButton->setText(QStringLiteral("..."));
    m_dialogButton->hide();
    connect(m_listButton, &QToolButton::clicked, this, &InspectorGrid::showValueList);
    connect(m_dialogButton, &QToolButton::clicked, this, &InspectorGrid::editCurrentValue);
    m_list = new QListWidget(this);
    m_list->setWindowFlags(Qt::Popup);
    m_list->hide();
    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { chooseFromList(item->text()); });
}

void InspectorGrid::setList(TpgxPropertyList *list)
{
    m_propertyList = list;
    m_current = -1;
    rebuildRows();
    // The row of the same name as before is current again.
    const QString wanted = m_lastName;
    const int row = rowOf(wanted);
    setCurrentRow(row >= 0 ? row : (m_rows.isEmpty() ? -1 : 0));
    if (row < 0)
        m_lastName = wanted;
}

void InspectorGrid::rebuildRows()
{
    m_rows.clear();
    const std::function<void(TpgxPropertyList *, int, const QString &)> add
        = [&](TpgxPropertyList *list, int level, const QString &prefix) {
              if (!list)
                  return;
              for (const auto &item : list->items()) {
                  const QString path = prefix + item->caption();
                  item->expanded = item->subList && m_expandedPaths.contains(path);
                  item->editor->setRowHeight(m_rowHeight);
                  m_rows << Row{item.get(), level};
                  if (item->expanded)
                      add(item->subList.get(), level + 1, path + QLatin1Char('.'));
              }
          };
    add(m_propertyList, 0, QString());
    updateScrollBar();
    viewport()->update();
}

int InspectorGrid::rowOf(const QString &name) const
{
    for (int i = 0; i < m_rows.size(); ++i)
        if (pathOf(m_rows, i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString InspectorGrid::currentName() const
{
    return m_current >= 0 && m_current < m_rows.size() ? pathOf(m_rows, m_current) : QString();
}

void InspectorGrid::setCurrentRow(int row)
{
    if (row >= m_rows.size())
        row = int(m_rows.size()) - 1;
    if (m_current != row && m_current >= 0) {
        // Committing rebuilds the rows: the wanted row is found again by name.
        const QString wanted = row >= 0 ? pathOf(m_rows, row) : QString();
        commit();
        if (row >= 0)
            row = rowOf(wanted);
    }
    m_current = row;
    if (row >= 0) {
        m_lastName = pathOf(m_rows, row);
        // Into view.
        const int first = verticalScrollBar()->value();
        const int visible = qMax(1, viewport()->height() / m_rowHeight);
        if (row < first)
            verticalScrollBar()->setValue(row);
        else if (row >= first + visible)
            verticalScrollBar()->setValue(row - visible + 1);
    }
    placeEditor();
    viewport()->update();
    emit currentChanged();
}

void InspectorGrid::setExpanded(int row, bool expanded)
{
    if (row < 0 || row >= m_rows.size() || !m_rows[row].item->subList)
        return;
    const QString path = pathOf(m_rows, row);
    if (expanded)
        m_expandedPaths.insert(path);
    else
        m_expandedPaths.remove(path);
    const QString current = currentName();
    rebuildRows();
    m_current = rowOf(current);
    placeEditor();
}

int InspectorGrid::splitPos() const
{
    // Half the width until set; more than 30 pixels from both edges.
    const int width = viewport()->width();
    return qBound(31, m_split < 0 ? width / 2 : m_split, qMax(31, width - 31));
}

int InspectorGrid::splitPosFitting(const QString &caption) const
{
    QFont bold = viewport()->font();
    bold.setBold(true);
    // The box's room and the gaps on both sides, as paintEvent draws a name.
    return 2 + 12 + QFontMetrics(bold).horizontalAdvance(caption) + 4;
}

void InspectorGrid::setSplitPos(int x)
{
    // More than 30 pixels from both edges.
    m_split = x;
    placeEditor();
    viewport()->update();
}

QRect InspectorGrid::nameRect(int row) const
{
    const int y = (row - verticalScrollBar()->value()) * m_rowHeight;
    return QRect(0, y, splitPos(), m_rowHeight);
}

QRect InspectorGrid::valueRect(int row) const
{
    const int y = (row - verticalScrollBar()->value()) * m_rowHeight;
    return QRect(splitPos() + 1, y, viewport()->width() - splitPos() - 1, m_rowHeight);
}

int InspectorGrid::rowAtY(int y) const
{
    const int row = y / m_rowHeight + verticalScrollBar()->value();
    return row >= 0 && row < m_rows.size() ? row : -1;
}

void InspectorGrid::placeEditor()
{
    m_list->hide();
    if (m_current < 0 || m_current >= m_rows.size()) {
        m_edit->hide();
        m_listButton->hide();
        m_dialogButton->hide();
        return;
    }
    const TpgxPropertyEditor *editor = m_rows[m_current].item->editor.get();
    QRect r = valueRect(m_current);
    const bool list = editor->has(TpgxPropertyEditor::HasValueList);
    const bool dialog = editor->has(TpgxPropertyEditor::HasDialog);
    int right = r.right();
    if (dialog) {
        m_dialogButton->setGeometry(right - kButtonWidth + 1, r.top(), kButtonWidth, r.height());
        right -= kButtonWidth;
    }
    if (list) {
        m_listButton->setGeometry(right - kButtonWidth + 1, r.top(), kButtonWidth, r.height());
        right -= kButtonWidth;
    }
    m_dialogButton->setVisible(dialog);
    m_listButton->setVisible(list);
    // Editors that draw their value keep the room of their picture.
    const int left
        = editor->has(TpgxPropertyEditor::DrawsValue) ? r.left() + m_rowHeight : r.left();
    m_edit->setGeometry(left, r.top(), qMax(1, right - left + 1), r.height());
    m_shownText = editor->valueText();
    m_edit->setText(m_shownText);
    m_edit->setReadOnly(editor->has(TpgxPropertyEditor::TextReadOnly));
    m_edit->show();
}

void InspectorGrid::updateScrollBar()
{
    const int visible = qMax(1, viewport()->height() / m_rowHeight);
    verticalScrollBar()->setRange(0, qMax(0, int(m_rows.size()) - visible));
    verticalScrollBar()->setPageStep(visible);
    verticalScrollBar()->setSingleStep(1);
}

void InspectorGrid::run(const std::function<void()> &change)
{
    m_committing = true;
    try {
        if (m_scope)
            m_scope(change);
        else
            change();
        m_committing = false;
        emit valueChanged();
    } catch (const pgx::Error &error) {
        m_committing = false;
        emit valueChanged();   // a change made before the error is kept and shown
        emit failed(error.message());
    }
    placeEditor();
    viewport()->update();
}

void InspectorGrid::commit()
{
    if (m_committing || m_current < 0 || m_current >= m_rows.size() || m_edit->isReadOnly())
        return;
    const QString text = m_edit->text();
    if (text == m_shownText)
        return;
    TpgxPropertyEditor *editor = m_rows[m_current].item->editor.get();
    m_shownText = text;   // committed once, whatever happens
    run([editor, text] { editor->setValueText(text); });
}

void InspectorGrid::editCurrentValue()
{
    if (m_current < 0 || m_current >= m_rows.size())
        return;
    TpgxPropertyEditor *editor = m_rows[m_current].item->editor.get();
    run([editor] { editor->editValue(); });
}

void InspectorGrid::showValueList()
{
    if (m_current < 0 || m_current >= m_rows.size())
        return;
    const TpgxPropertyEditor *editor = m_rows[m_current].item->editor.get();
    m_list->clear();
    m_list->addItems(editor->values());
    const QList<QListWidgetItem *> current
        = m_list->findItems(editor->valueText(), Qt::MatchExactly);
    if (!current.isEmpty())
        m_list->setCurrentItem(current.first());
    int width = 0;
    for (int i = 0; i < m_list->count(); ++i)
        width = qMax(width, m_list->fontMetrics().horizontalAdvance(m_list->item(i)->text()));
    width += 8;
    if (editor->has(TpgxPropertyEditor::DrawsValue))
        width += editor->extraListWidth();
    if (m_list->count() >= 9)
        width += m_list->verticalScrollBar()->sizeHint().width();
    const QRect r = valueRect(m_current);
    width = qMax(width, r.width());
    const int shown = qMin(8, qMax(1, m_list->count()));
    QPoint at = viewport()->mapToGlobal(QPoint(r.right() + 1 - width, r.bottom() + 1));
    m_list->setGeometry(at.x(), at.y(), width, shown * m_rowHeight + 4);
    m_list->show();
    m_list->setFocus();
}

void InspectorGrid::chooseFromList(const QString &text)
{
    m_list->hide();
    if (m_current < 0 || m_current >= m_rows.size())
        return;
    TpgxPropertyEditor *editor = m_rows[m_current].item->editor.get();
    run([editor, text] { editor->setValueText(text); });
}

void InspectorGrid::moveBy(int rows)
{
    if (m_rows.isEmpty())
        return;
    setCurrentRow(qBound(0, (m_current < 0 ? 0 : m_current) + rows, int(m_rows.size()) - 1));
    m_edit->setFocus();
}

void InspectorGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    const int first = verticalScrollBar()->value();
    const int last = qMin(int(m_rows.size()) - 1, first + viewport()->height() / m_rowHeight + 1);
    const QPalette &pal = palette();
    for (int i = first; i <= last; ++i) {
        const Row &row = m_rows[i];
        const QRect name = nameRect(i);
        const QRect value = valueRect(i);
        if (i == m_current)
            painter.fillRect(name, pal.button());
        int x = row.level * kIndent + 2;
        if (row.item->subList) {
            const QRect box(x, name.top() + (m_rowHeight - 9) / 2, 9, 9);
            painter.setPen(pal.color(QPalette::Text));
            painter.drawRect(box.adjusted(0, 0, -1, -1));
            painter.drawLine(box.left() + 2, box.center().y(), box.right() - 2, box.center().y());
            if (!row.item->expanded)
                painter.drawLine(box.center().x(), box.top() + 2, box.center().x(),
                                 box.bottom() - 2);
        }
        x += 12;
        QFont font = painter.font();
        font.setBold(isBold(row));
        painter.setFont(font);
        painter.setPen(pal.color(QPalette::Text));
        painter.drawText(name.adjusted(x, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         row.item->caption());
        font.setBold(false);
        painter.setFont(font);
        painter.setPen(QColor(kValueColor));
        row.item->editor->drawValue(painter, value);
        painter.setPen(pal.color(QPalette::Mid));
        painter.drawLine(0, name.bottom(), viewport()->width(), name.bottom());
    }
    painter.setPen(pal.color(QPalette::Mid));
    painter.drawLine(splitPos(), 0, splitPos(), viewport()->height());
}

void InspectorGrid::mouseMoveEvent(QMouseEvent *event)
{
    const int x = event->position().toPoint().x();
    if (m_draggingSplit)
        setSplitPos(x);
    viewport()->setCursor(m_draggingSplit || qAbs(x - splitPos()) <= 2 ? Qt::SplitHCursor
                                                                       : Qt::ArrowCursor);
}

void InspectorGrid::mouseReleaseEvent(QMouseEvent *)
{
    m_draggingSplit = false;
}

void InspectorGrid::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    if (qAbs(p.x() - splitPos()) <= 2) {
        m_draggingSplit = true;
        return;
    }
    const int row = rowAtY(p.y());
    if (row < 0)
        return;
    const Row &r = m_rows[row];
    const int boxLeft = r.level * kIndent + 2;
    if (r.item->subList && p.x() >= boxLeft && p.x() < boxLeft + 11) {
        setExpanded(row, !r.item->expanded);
        return;
    }
    // The check box of a Boolean row toggles at once.
    if (isBoolean(r.item) && p.x() > splitPos() && p.x() <= splitPos() + kButtonWidth) {
        setCurrentRow(row);
        if (m_current < 0)
            return;
        TpgxPropertyEditor *editor = m_rows[m_current].item->editor.get();
        const QString next = editor->valueText() == QLatin1String("True") ? QStringLiteral("False")
                                                                          : QStringLiteral("True");
        run([editor, next] { editor->setValueText(next); });
        return;
    }
    setCurrentRow(row);
    m_edit->setFocus();
}

void InspectorGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    const int row = rowAtY(event->position().toPoint().y());
    if (row < 0)
        return;
    if (m_rows[row].item->subList)
        setExpanded(row, !m_rows[row].item->expanded);
    else
        editCurrentValue();
}

void InspectorGrid::keyPressEvent(QKeyEvent *event)
{
    // Typing on the grid types into the value.
    if (!event->text().isEmpty() && event->text().at(0).isPrint() && m_edit->isVisible()
        && !m_edit->isReadOnly()) {
        m_edit->setFocus();
        m_edit->setText(event->text());
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up: moveBy(-1); return;
    case Qt::Key_Down: moveBy(1); return;
    case Qt::Key_PageUp: moveBy(-pageRows()); return;
    case Qt::Key_PageDown: moveBy(pageRows()); return;
    default: break;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

bool InspectorGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const int page = pageRows();
        switch (key->key()) {
        case Qt::Key_Up: moveBy(-1); return true;
        case Qt::Key_Down:
            if (key->modifiers() & Qt::AltModifier)
                showValueList();
            else
                moveBy(1);
            return true;
        case Qt::Key_Tab:
            commit();
            moveBy(1);
            return true;
        case Qt::Key_Backtab:
            commit();
            moveBy(-1);
            return true;
        case Qt::Key_PageUp: moveBy(-page); return true;
        case Qt::Key_PageDown: moveBy(page); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (m_current >= 0
                && m_rows[m_current].item->editor->has(TpgxPropertyEditor::HasDialog))
                editCurrentValue();
            else
                commit();
            m_edit->selectAll();
            return true;
        case Qt::Key_Escape:
            m_edit->setText(m_shownText);
            m_edit->selectAll();
            return true;
        default: break;
        }
    }
    if (watched == m_edit && event->type() == QEvent::FocusOut && !m_list->isVisible())
        commit();
    return QAbstractScrollArea::eventFilter(watched, event);
}

void InspectorGrid::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBar();
    placeEditor();
}

bool InspectorGrid::viewportEvent(QEvent *event)
{
    // Names or values wider than their column show whole in a hint.
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int row = rowAtY(help->pos().y());
        QString text;
        if (row >= 0) {
            const Row &r = m_rows[row];
            const bool onName = help->pos().x() < splitPos();
            const QString shown = onName ? r.item->caption() : r.item->editor->valueText();
            const int room
                = onName ? splitPos() - r.level * kIndent - 14 : valueRect(row).width() - 4;
            if (viewport()->fontMetrics().horizontalAdvance(shown) > room)
                text = shown;
        }
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, viewport());
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void InspectorGrid::scrollContentsBy(int, int)
{
    placeEditor();
    viewport()->update();
}

// --- the inspector -------------------------------------------------------------------------

TpgxObjectInspector::TpgxObjectInspector(DesignerModel &model, QWidget *parent)
    : QWidget(parent), m_model(model)
{
    registerDesignerEditors();
    setObjectName(QStringLiteral("TpgxObjectInspector"));
    m_environment.model = &model;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    m_objects = new QComboBox(this);
    m_objects->setObjectName(QStringLiteral("ObjectsCB"));
    column->addWidget(m_objects);
    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("TabControl"));
    m_tabs->addTab(pgxResources().get(QStringLiteral("oiProp")));
    m_tabs->addTab(pgxResources().get(QStringLiteral("oiEvent")));
    m_tabs->setExpanding(false);
    column->addWidget(m_tabs);
    m_grid = new InspectorGrid(this);
    // The window knows the inspector's changes by this name.
    setObjectName(layout::kObjectInspector);
    m_grid->setChangeScope([this](const std::function<void()> &change) {
        const DesignerModel::ModifiedBy by(m_model, this);
        change();
    });
    column->addWidget(m_grid, 1);
    m_description = new QLabel(this);
    m_description->setObjectName(QStringLiteral("HintPanel"));
    m_description->setWordWrap(true);
    m_description->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_description->setFixedHeight(InspectorSplit::kDefaultSplit1Pos);
    column->addWidget(m_description);

    connect(m_tabs, &QTabBar::currentChanged, this, &TpgxObjectInspector::showTab);
    connect(m_grid, &InspectorGrid::currentChanged, this, &TpgxObjectInspector::updateDescription);
    connect(m_grid, &InspectorGrid::failed, this, [](const QString &message) {
        pgx::UserPrompts::current().showMessage(pgx::UserPrompts::Kind::Error, message);
    });
    connect(m_objects, &QComboBox::activated, this, [this](int index) {
        if (m_filling)
            return;
        auto *object = m_objects->itemData(index).value<QObject *>();
        if (auto *component = qobject_cast<TpgxComponent *>(object))
            m_model.select({component});
    });
    // Live refresh: whoever changed the report or the selection.
    const auto rebuild = [this] {
        if (m_grid->isCommitting())
            m_rebuildPending = true;
        else
            refresh();
    };
    connect(&m_model, &DesignerModel::modified, this, rebuild);
    connect(&m_model, &DesignerModel::selectionChanged, this, rebuild);
    connect(&m_model, &DesignerModel::reloaded, this, rebuild);
    // The window's model goes before its child windows: nothing may be
    // edited after it.
    connect(&m_model, &QObject::destroyed, this, [this] {
        m_suspended = true;
        m_grid->setList(nullptr);
        m_events.reset();
        m_properties.reset();
    });
    connect(m_grid, &InspectorGrid::valueChanged, this, [this] {
        if (std::exchange(m_rebuildPending, false))
            refresh();
        else
            fillObjectsBox();
    });
    refresh();
}

TpgxObjectInspector::~TpgxObjectInspector()
{
    // The rows go before the grid that shows them.
    m_grid->setList(nullptr);
}

void TpgxObjectInspector::setEnvironment(const EditorEnvironment &environment,
                                         std::function<DesignUnits()> units)
{
    m_environment = environment;
    m_environment.model = &m_model;
    m_units = std::move(units);
    refresh();
}

EditorEnvironment TpgxObjectInspector::environment() const
{
    EditorEnvironment env = m_environment;
    if (m_units)
        env.units = m_units();
    return env;
}

bool TpgxObjectInspector::editComponent(TpgxComponent &object)
{
    const std::unique_ptr<TpgxComponentEditor> editor
        = pgxComponentEditors().create(object, environment());
    if (!editor || !editor->canEdit())
        return false;
    // Made by the inspector: a page changed this way is shown anew.
    const DesignerModel::ModifiedBy by(m_model, this);
    try {
        return editor->editComponent();
    } catch (const pgx::Error &error) {
        pgx::UserPrompts::current().showMessage(pgx::UserPrompts::Kind::Error, error.message());
        return false;
    }
}

void TpgxObjectInspector::fillContextMenu(QMenu &menu)
{
    const QList<TpgxComponent *> selection = m_model.selection();
    if (selection.isEmpty() || !selection.first())
        return;
    TpgxComponent *primary = selection.first();
    std::shared_ptr<TpgxComponentEditor> editor
        = pgxComponentEditors().create(*primary, environment());
    if (!editor)
        return;
    for (const MenuItem &item : editor->menuItems()) {
        if (item.isSeparator()) {
            menu.addSeparator();
            continue;
        }
        QAction *action = menu.addAction(item.caption);
        action->setCheckable(item.tag >= 0);
        action->setChecked(item.checked);
        // The editor lives as long as the menu's actions.
        connect(action, &QAction::triggered, &menu, [this, editor, tag = item.tag](bool checked) {
            const DesignerModel::ModifiedBy by(m_model, this);
            try {
                editor->runMenuItem(tag, checked);
            } catch (const pgx::Error &error) {
                pgx::UserPrompts::current().showMessage(pgx::UserPrompts::Kind::Error,
                                                        error.message());
            }
        });
    }
}

void TpgxObjectInspector::setSuspended(bool suspended)
{
    m_suspended = suspended;
    setUpdatesEnabled(!suspended);
    if (!suspended)
        refresh();
}

void TpgxObjectInspector::refresh()
{
    if (m_suspended)
        return;
    if (m_units)
        m_environment.units = m_units();
    QList<TpgxComponent *> selection = m_model.selection();
    selection.removeAll(nullptr);
    m_grid->setList(nullptr);
    m_properties = TpgxPropertyList::build(selection, m_environment);
    m_events = m_properties->takeEvents();
    const bool events = !m_eventsAllowed || m_eventsAllowed();
    m_tabs->setTabEnabled(1, events);
    if (!events && m_tabs->currentIndex() == 1)
        m_tabs->setCurrentIndex(0);   // shows the properties
    fillObjectsBox();
    showTab(m_tabs->currentIndex());
}

void TpgxObjectInspector::showTab(int tab)
{
    m_grid->setList(tab == 1 ? m_events.get() : m_properties.get());
    updateDescription();
}

void TpgxObjectInspector::fillObjectsBox()
{
    m_filling = true;
    m_objects->clear();
    // Every object of the report, "Name: Class", sorted.
    QList<TpgxComponent *> all{&m_model.report()};
    all += m_model.report().allObjects();
    QList<std::pair<QString, TpgxComponent *>> entries;
    for (TpgxComponent *c : all)
        if (!c->name().isEmpty())
            entries << std::pair{c->name() + QLatin1String(": ")
                                     + QString::fromLatin1(c->metaObject()->className()),
                                 c};
    std::sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) {
        return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
    });
    for (const auto &[text, c] : entries)
        m_objects->addItem(text, QVariant::fromValue(static_cast<QObject *>(c)));
    const QList<TpgxComponent *> &selection = m_model.selection();
    int shown = -1;
    if (selection.size() == 1)
        shown = m_objects->findData(QVariant::fromValue(static_cast<QObject *>(selection.first())));
    m_objects->setCurrentIndex(shown);
    m_filling = false;
}

void TpgxObjectInspector::updateDescription()
{
    const int row = m_grid->currentRow();
    if (row < 0 || row >= m_grid->rows().size()) {
        m_description->clear();
        return;
    }
    const TpgxPropertyItem *item = m_grid->rows()[row].item;
    const QString name = item->name();
    // "prop" + name + "." + owning class, then "prop" + name.
    const QObject *owner = item->editor->object();
    QString key = QLatin1String("prop") + name + QLatin1Char('.')
        + (owner ? QString::fromLatin1(owner->metaObject()->className()) : QString());
    QString text = pgxResources().get(key);
    if (text == key) {
        key = QLatin1String("prop") + name;
        text = pgxResources().get(key);
        if (text == key)
            text.clear();
    }
    m_description->setText(QLatin1String("<b>") + name.toHtmlEscaped() + QLatin1String("</b><br>")
                           + text.toHtmlEscaped());
}

// --- the dock ------------------------------------------------------------------------------

InspectorSplit TpgxObjectInspector::splits() const
{
    return {m_grid->splitPos(), m_description->maximumHeight()};
}

void TpgxObjectInspector::setSplits(const InspectorSplit &splits)
{
    m_grid->setSplitPos(splits.splitPos);
    m_description->setFixedHeight(qMax(10, splits.split1Pos));
}

}   // namespace pgx::designer
