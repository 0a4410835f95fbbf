#pragma once

#include "designer/form/DesignerSettings.h"
#include "designer/inspector/TpgxPropertyEditor.h"
#include "designer/inspector/TpgxPropertyList.h"

#include <QtCore/QSet>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QDockWidget;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMainWindow;
class QTabBar;
class QToolButton;

namespace pgx::designer {

class DesignerModel;

// The rows of the inspector: names left, values right, "+"/"-" boxes for
// rows with rows below them, an edit box over the current value with its
// drop-down and "..." buttons. All it knows of values is what the editors
// say; changes go through them (and so through the designer model).
class InspectorGrid : public QAbstractScrollArea
{
    Q_OBJECT

public:
    struct Row
    {
        TpgxPropertyItem *item = nullptr;
        int level = 0;
    };

    explicit InspectorGrid(QWidget *parent = nullptr);
    // Wraps every change the grid makes, so that the model can tell the
    // other views who made it.
    using ChangeScope = std::function<void(const std::function<void()> &)>;
    void setChangeScope(ChangeScope scope) { m_scope = std::move(scope); }

    // Shows `list` (not owned); the row of the same name as the current
    // one stays current.
    void setList(TpgxPropertyList *list);
    const QList<Row> &rows() const { return m_rows; }
    int rowOf(const QString &name) const;   // top-level or expanded rows, -1 when none
    int currentRow() const { return m_current; }
    void setCurrentRow(int row);
    QString currentName() const;
    void setExpanded(int row, bool expanded);
    // The edit box's text into the current row's editor.
    void commit();
    // Runs the current row's EditValue (double click, "...", Enter on a dialog row).
    void editCurrentValue();
    void showValueList();

    int rowHeight() const { return m_rowHeight; }
    int splitPos() const;
    void setSplitPos(int x);
    // The split that shows a top-level row's `caption` whole, in bold.
    int splitPosFitting(const QString &caption) const;
    QRect valueRect(int row) const;   // in viewport coordinates
    QRect nameRect(int row) const;
    QLineEdit *editBox() const { return m_edit; }
    QToolButton *listButton() const { return m_listButton; }
    QToolButton *dialogButton() const { return m_dialogButton; }
    QListWidget *valueList() const { return m_list; }
    bool isCommitting() const { return m_committing; }

signals:
    // A value was set through an editor (one undo step of the model).
    void valueChanged();
    void currentChanged();
    // A change failed: the message to show.
    void failed(const QString &message);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuildRows();
    void placeEditor();
    void updateScrollBar();
    int rowAtY(int y) const;
    void moveBy(int rows);
    // A screenful: the rows the viewport shows whole, at least one.
    int pageRows() const { return qMax(1, viewport()->height() / m_rowHeight); }
    void chooseFromList(const QString &text);
    void run(const std::function<void()> &change);

    ChangeScope m_scope;
    TpgxPropertyList *m_propertyList = nullptr;
    QList<Row> m_rows;
    QSet<QString> m_expandedPaths;
    int m_current = -1;
    int m_rowHeight = 16;
    int m_split = -1;   // half the width until the user moves it
    bool m_committing = false;
    bool m_draggingSplit = false;
    QString m_shownText;   // the value the edit box was filled with
    QString m_lastName;    // the current row's path, kept over rebuilds
    QLineEdit *m_edit = nullptr;
    QToolButton *m_listButton = nullptr;
    QToolButton *m_dialogButton = nullptr;
    QListWidget *m_list = nullptr;
};

// The object inspector: the objects box, the Properties and Events tabs,
// the rows and the description of the current property. It follows the
// designer model's selection and modifications.
class TpgxObjectInspector : public QWidget
{
    Q_OBJECT

public:
    TpgxObjectInspector(DesignerModel &model, QWidget *parent = nullptr);
    ~TpgxObjectInspector() override;

    // What editors need beyond the model; units are read through
    // `units` at every rebuild.
    void setEnvironment(const EditorEnvironment &environment, std::function<DesignUnits()> units);
    // Whether the Events tab can be chosen (not in a designer opened on a
    // prepared page).
    void setEventsAllowed(std::function<bool()> allowed) { m_eventsAllowed = std::move(allowed); }
    // The two splitters: names | values, and the description's height.
    InspectorSplit splits() const;
    void setSplits(const InspectorSplit &splits);
    // The environment editors get (units as of now).
    EditorEnvironment environment() const;
    // The component editor of `object`: its double click.
    bool editComponent(TpgxComponent &object);
    // The component editor's menu items for the primary selection, for a
    // context menu; choosing an item runs it.
    void fillContextMenu(QMenu &menu);

    // Rebuilds the rows from the model's selection.
    void refresh();
    void commitEdit() { m_grid->commit(); }
    // Suspends painting and editing while the designer rebuilds the report.
    void setSuspended(bool suspended);

    QComboBox *objectsBox() const { return m_objects; }
    QTabBar *tabs() const { return m_tabs; }
    InspectorGrid *grid() const { return m_grid; }
    QLabel *description() const { return m_description; }
    TpgxPropertyList *properties() const { return m_properties.get(); }
    TpgxPropertyList *events() const { return m_events.get(); }

private:
    void fillObjectsBox();
    void showTab(int tab);
    void updateDescription();

    DesignerModel &m_model;
    EditorEnvironment m_environment;
    std::function<DesignUnits()> m_units;
    std::function<bool()> m_eventsAllowed;
    std::unique_ptr<TpgxPropertyList> m_properties;
    std::unique_ptr<TpgxPropertyList> m_events;
    QComboBox *m_objects = nullptr;
    QTabBar *m_tabs = nullptr;
    InspectorGrid *m_grid = nullptr;
    QLabel *m_description = nullptr;
    bool m_suspended = false;
    bool m_filling = false;
    bool m_rebuildPending = false;
};

}   // namespace pgx::designer
