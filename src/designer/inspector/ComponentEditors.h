#pragma once

#include "designer/inspector/TpgxComponentEditor.h"

#include <QtCore/QList>

namespace pgx::designer {

// One toggle of an object's context menu: a property set to `on` when the
// item is ticked and to `off` when it is not; shown ticked when the
// property holds `on`. Values are element names or "True"/"False".
struct MenuToggle
{
    enum class Scope {
        Selection,   // every selected object that has the property, without rfDontModify
        Primary      // the object the editor was made for (bands)
    };
    const char *captionKey = nullptr;   // "-" for a separator
    int tag = 0;
    const char *property = nullptr;
    const char *on = "True";
    const char *off = "False";
    Scope scope = Scope::Selection;
};

// A component editor whose menu is a list of toggles; subclasses add what
// is more than a toggle (clearing a text, double-click dialogs).
class ToggleEditor : public TpgxComponentEditor
{
public:
    ToggleEditor(TpgxComponent &component, const EditorEnvironment &environment,
                 QList<MenuToggle> toggles);
    void addMenuItems() override;
    bool runMenuItem(int tag, bool checked) override;
    // Whether the toggle is offered for this object (its class has the
    // property and the object may be modified).
    bool offers(const MenuToggle &toggle) const;
    bool isChecked(const MenuToggle &toggle) const;

protected:
    const QList<MenuToggle> &toggles() const { return m_toggles; }
    // The objects a menu item acts on.
    QList<TpgxComponent *> targetsOf(MenuToggle::Scope scope, const char *property) const;

private:
    QList<MenuToggle> m_toggles;
};

// Text objects: the toggles and "Clear Contents".
class MemoComponentEditor : public ToggleEditor
{
public:
    using ToggleEditor::ToggleEditor;
    void addMenuItems() override;
    bool runMenuItem(int tag, bool checked) override;
    bool canEdit() const override { return true; }
    bool editComponent() override;
};

// System text objects: as text objects; a double click opens the
// system-text dialog.
class SysMemoComponentEditor : public MemoComponentEditor
{
public:
    using MemoComponentEditor::MemoComponentEditor;
    bool editComponent() override;
};

// Data bands: the toggles; a double click opens the data-source chooser.
class DataBandComponentEditor : public ToggleEditor
{
public:
    using ToggleEditor::ToggleEditor;
    bool canEdit() const override { return true; }
    bool editComponent() override;
};

// Group headers: the toggles; a double click opens the group dialog.
class GroupHeaderComponentEditor : public ToggleEditor
{
public:
    using ToggleEditor::ToggleEditor;
    bool canEdit() const override { return true; }
    bool editComponent() override;
};

// Report pages: a double click opens the page settings dialog (not for a
// page a subreport shows). No menu items.
class PageComponentEditor : public TpgxComponentEditor
{
public:
    using TpgxComponentEditor::TpgxComponentEditor;
    bool canEdit() const override;
    bool editComponent() override;
};

// Subreports: a double click shows the subreport's page.
class SubreportComponentEditor : public ToggleEditor
{
public:
    using ToggleEditor::ToggleEditor;
    bool canEdit() const override { return true; }
    bool editComponent() override;
};

// Registers the editors of views, text objects, system text objects,
// lines, pictures, bands, data bands, headers, page headers and footers,
// group headers, subreports and report pages.
void registerComponentEditors();

}   // namespace pgx::designer
