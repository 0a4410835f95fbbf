#pragma once

#include "designer/model/GridKind.h"
#include "designer/undo/TpgxPictureCache.h"
#include "designer/undo/TpgxUndoBuffer.h"
#include "report/pages/TpgxPage.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtCore/QVariant>

#include <functional>

class TpgxClipboard;
class TpgxComponent;
class TpgxReport;

namespace pgx::designer {

// The designer's report and selection, and the few ways the designer
// changes the report: insert, delete, move and size, set a property,
// re-parent. Each ends in one modified() and one undo snapshot, so every
// gesture is one undo step; the windows listen instead of changing the
// report themselves.
class DesignerModel : public QObject
{
    Q_OBJECT

public:
    // The grid of the page workspace: steps in report units.
    struct Grid
    {
        GridKind kind = GridKind::Centimetres;
        double stepX = 3.77953;   // 1 mm
        double stepY = 3.77953;
        bool show = true;
        bool align = true;
        bool lcdColours = false;
        double captionHeight = captionHeightFor(GridKind::Centimetres);   // 0 without captions
        int gap = 4;
        // Bands stay where the user put them instead of lining up.
        bool freeBandPlacement = false;
    };

    explicit DesignerModel(TpgxReport &report, QObject *parent = nullptr);

    TpgxReport &report() const { return m_report; }
    TpgxPage *page() const { return m_page; }
    void setPage(TpgxPage *page);
    const Grid &grid() const { return m_grid; }
    void setGrid(const Grid &grid) { m_grid = grid; }

    // The selection; the page when nothing else is selected.
    const QList<TpgxComponent *> &selection() const { return m_selection; }
    // Selects `objects` and every object sharing a group number with one.
    void select(const QList<TpgxComponent *> &objects);
    bool isSelected(const TpgxComponent *object) const;
    // What Tab selects after `current`: a band's first object, else the
    // next object of the same parent, wrapping to the first; null when
    // there is nothing to go to.
    static TpgxComponent *nextByTab(const TpgxComponent &current);
    // The selected objects, not counting the page.
    QList<TpgxComponent *> selectedObjects() const;

    // --- the primitives -------------------------------------------------------
    // A new object of `className` at `rect` (page coordinates in report
    // units): a band onto the page, anything else into the band that holds
    // its top, else onto the page. It becomes the selection. `flags` picks
    // the class's variant (the palette entry's: a diagonal line, a shape).
    TpgxComponent *insertObject(const QString &className, const QRectF &rect, int flags = 0);
    // Runs on every object insertObject makes, before its step is taken:
    // the designer gives new text objects its remembered format there.
    using Initializer = std::function<void(TpgxComponent &object)>;
    void setInsertInitializer(Initializer initializer) { m_initializer = std::move(initializer); }
    // Empty when done, else the reason ("Could not delete Memo1, it was
    // introduced in the ancestor report"); objects removed before the one
    // that could not be stay removed.
    QString deleteSelection();
    // New bounds for objects, in their own parent's coordinates.
    void moveSize(const QHash<TpgxComponent *, QRectF> &bounds);
    bool setProperty(TpgxComponent *object, const char *name, const QVariant &value);
    void reparent(TpgxComponent *object, TpgxComponent *parent);
    // The clipboard's objects onto the page, selected; one step.
    void paste(TpgxClipboard &clipboard);
    // Gives the selected objects the smallest unused group number, or 0.
    void group();
    void ungroup();

    // Primitives called while a Batch lives are one step together: one
    // snapshot and one modified() when the outermost batch ends, and only
    // when a primitive changed something.
    class Batch
    {
    public:
        explicit Batch(DesignerModel &model) : m_model(model) { ++m_model.m_batchDepth; }
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        DesignerModel &m_model;
    };

    // A change made outside the primitives (the script text, a new page):
    // one step as the primitives' are.
    void recordChange() { finish(); }

    // --- who made a change ----------------------------------------------------
    // While one lives, every change is made by `view` (the workspace, the
    // inspector, a tree, the window itself): changedBy() names it, and the
    // views connected through connectView() other than it refresh. The
    // outermost one counts; the view is forgotten when it ends.
    class ModifiedBy
    {
    public:
        ModifiedBy(DesignerModel &model, QObject *view);
        ~ModifiedBy();
        ModifiedBy(const ModifiedBy &) = delete;
        ModifiedBy &operator=(const ModifiedBy &) = delete;

    private:
        DesignerModel &m_model;
        bool m_outermost;
    };
    // The view making the current change, or null.
    QObject *modifiedBy() const { return m_modifiedBy; }
    // `refresh` runs after every change that `view` did not make, for as
    // long as `view` lives.
    QMetaObject::Connection connectView(QObject *view, std::function<void()> refresh);

    // --- undo -----------------------------------------------------------------
    bool canUndo() const { return m_undo.undoSteps() > 1; }
    bool canRedo() const { return m_undo.redoSteps() > 0; }
    void undo();
    void redo();
    // The report was loaded or rebuilt: the history starts again.
    void reload();
    // The report back as the last step left it, the history unchanged
    // (after a preview run); the page at the same index stays current.
    void restoreLatest();
    TpgxPictureCache &pictures() { return m_pictures; }

    // Lines the page's bands up and gives every view to the band it lies
    // in (what each primitive does before it reports).
    void arrangeBands();
    // The same for a page being shown or a grid that changed: the lined-up
    // page is the present the newest undo step stands for, so Undo and the
    // preview's restore come back to what was shown. No step of its own.
    void arrangeShownPage();

signals:
    void modified();
    // Right after modified(): the view that made the change (null when
    // none said so).
    void changedBy(QObject *view);
    void selectionChanged();
    // insertObject made `object` (after its modified()).
    void inserted(TpgxComponent *object);
    // The report was read back from a snapshot: objects were replaced.
    void reloaded();

private:
    void finish();
    void restorePage(int pageIndex);
    int pageIndex() const;

    TpgxReport &m_report;
    QPointer<TpgxPage> m_page;   // a reload deletes the pages it had
    Initializer m_initializer;
    QPointer<QObject> m_modifiedBy;
    int m_batchDepth = 0;
    bool m_batchChanged = false;
    Grid m_grid;
    QList<TpgxComponent *> m_selection;
    TpgxPictureCache m_pictures;
    TpgxUndoBuffer m_undo{m_pictures};
};

}   // namespace pgx::designer
