#pragma once

#include "prepared/export/ExportFilters.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>
#include <memory>

struct QMetaObject;
class QObject;
class TpgxComponent;

namespace pgx::designer {

class TpgxComponentEditor;
class TpgxPropertyEditor;
struct EditorEnvironment;

// The designer's process-wide registries, filled by explicit start-up calls
// (registerDesignerEditors) before the first designer window opens. Each
// lives until the process ends.

// --- insertable objects: what the object palette offers -----------------------
class TpgxObjectCollection
{
public:
    // The page kinds an object can be inserted on (bits of pageKinds).
    enum PageKind { DataPage = 1, ReportPage = 2, DialogPage = 4, DotMatrixPage = 8 };

    struct Item
    {
        QString className;   // empty for a category entry
        int imageIndex = -1;
        QString hint;       // a resource key; empty: the class's own description
        QString category;   // the category it belongs to; empty at the top level
        int flags = 0;      // passed to the object when inserted: the class's variant
        int pageKinds = 0;
        bool isCategory() const { return className.isEmpty(); }
    };

    // Page kinds 0 are derived from the class: data sets and connections
    // the data page, dialog components the dialog page, anything else the
    // report page. The same class with the same flags twice is ignored, as
    // is a class the class registry does not know.
    void registerObject(const QString &className, int imageIndex, const QString &hint = {},
                        const QString &category = {}, int flags = 0, int pageKinds = 0);
    void registerCategory(const QString &name, int imageIndex, const QString &hint);
    const QList<Item> &items() const { return m_items; }
    // The text of an item's hint: its resource text, else the class's own
    // kind caption ("Text object").
    static QString hintText(const Item &item);

private:
    QList<Item> m_items;
};
TpgxObjectCollection &pgxObjects();

// --- property editors ---------------------------------------------------------
using PropertyEditorFactory
    = std::function<std::unique_ptr<TpgxPropertyEditor>(const EditorEnvironment &environment)>;

class TpgxPropertyEditorCollection
{
public:
    struct Item
    {
        QString propertyType;
        const QMetaObject *componentClass = nullptr;
        QString propertyName;
        PropertyEditorFactory editor;   // empty: the property is hidden
    };

    // Empty `editor` hides the property.
    void registerEditor(const QString &propertyType, const QMetaObject *componentClass,
                        const QString &propertyName, PropertyEditorFactory editor);
    void hide(const QMetaObject *componentClass, const QString &propertyName)
    {
        registerEditor({}, componentClass, propertyName, {});
    }
    void setEventEditor(PropertyEditorFactory editor) { m_eventEditor = std::move(editor); }
    const PropertyEditorFactory &eventEditor() const { return m_eventEditor; }

    // The registration for a property of `object`, newest first: a named
    // registration matches the name (any case) and either the type (no
    // class) or the object's class (any type) and ends the search; among
    // type-only registrations the oldest wins. Null: no registration, the
    // kind's default editor applies.
    const Item *find(const QString &propertyType, const QObject *object,
                     const QString &propertyName) const;
    const QList<Item> &items() const { return m_items; }

private:
    QList<Item> m_items;
    PropertyEditorFactory m_eventEditor;
};
TpgxPropertyEditorCollection &pgxPropertyEditors();

// --- component editors ----------------------------------------------------------
using ComponentEditorFactory = std::function<std::unique_ptr<TpgxComponentEditor>(
    TpgxComponent &component, const EditorEnvironment &environment)>;

class TpgxComponentEditorCollection
{
public:
    struct Item
    {
        const QMetaObject *componentClass = nullptr;
        ComponentEditorFactory editor;
    };
    void registerEditor(const QMetaObject *componentClass, ComponentEditorFactory editor);
    // An exact class registration (the first) wins; otherwise the last
    // registered class the component inherits from. Null when none.
    std::unique_ptr<TpgxComponentEditor> create(TpgxComponent &component,
                                                const EditorEnvironment &environment) const;

private:
    QList<Item> m_items;
};
TpgxComponentEditorCollection &pgxComponentEditors();

// --- wizards ------------------------------------------------------------------
class TpgxWizardCollection
{
public:
    struct Item
    {
        QString className;
        int imageIndex = -1;
        bool onToolbar = false;   // also a button on the Extra Tools toolbar
    };
    // A class registered before is ignored.
    void registerWizard(const QString &className, int imageIndex, bool onToolbar);
    const QList<Item> &items() const { return m_items; }

private:
    QList<Item> m_items;
};
TpgxWizardCollection &pgxWizards();

// --- export filters -------------------------------------------------------------
// The preview's filters (prepared::exportFilters): the designer lists the
// same ones, so that the lower layers never know the designer.
class TpgxExportFilterCollection
{
public:
    const QList<prepared::ExportFilter> &filters() const;
    void registerFilter(prepared::ExportFilter filter);
};
TpgxExportFilterCollection &pgxExportFilters();

// Fills the registries with the designer's own objects, editors and hidden
// properties. Called once at start-up; calling it again changes nothing.
void registerDesignerEditors();

}   // namespace pgx::designer
