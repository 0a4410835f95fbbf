#pragma once

class QPlainTextEdit;
class TpgxPage;
class TpgxReport;

namespace pgx::designer {

class DesignerModel;
class TpgxDesignerWorkspace;

// What the command classes need of the designer window: the page shown,
// the code, and the few things the window itself keeps (whether there are
// unsaved changes, the units, the grid). Kept narrow so that the commands
// stand below the window and say what they touch.
class DesignerWindow
{
public:
    virtual ~DesignerWindow() = default;

    virtual TpgxReport &report() const = 0;
    virtual DesignerModel &model() const = 0;
    virtual TpgxDesignerWorkspace *workspace() const = 0;
    virtual QPlainTextEdit *codeEditor() const = 0;

    // None: the code page.
    virtual TpgxPage *currentPage() const = 0;
    virtual void showPage(TpgxPage *page) = 0;
    // -1 shows the code page, -2 the first page that is not the data page.
    virtual void rebuildPageTabs(int index) = 0;
    virtual void reloadFromReport() = 0;
    virtual void detachSelection() = 0;

    // Takes what is being typed (on the page, in the inspector, in the
    // code) into the report.
    virtual void commitCode() = 0;
    // The code typed since it was last taken, into the report as one step.
    virtual void commitCodeStep() = 0;
    // With one undo step when set.
    virtual void markModified(bool value) = 0;
    // Without a step: the flag only.
    virtual void setModified(bool value) = 0;
    virtual bool isModified() const = 0;
    virtual bool isPreviewDesigner() const = 0;
    virtual void updateActions() = 0;

    // 0 centimetres, 1 inches, 2 pixels, 3 characters; the saved units are
    // the report pages' (the page shown may use pixels).
    virtual int units() const = 0;
    virtual int savedUnits() const = 0;
    virtual void setUnits(int units) = 0;
    virtual void applyGrid() = 0;
};

}   // namespace pgx::designer
