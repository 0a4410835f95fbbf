#pragma once

#include "designer/form/DesignUnits.h"
#include "meta/PropertyInfo.h"
#include "report/component/TpgxComponent.h"
#include "report/component/Units.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QStringList>

#include <functional>
#include <memory>
#include <optional>

class QPainter;
class TpgxFont;
class TpgxPage;
class TpgxReport;

namespace pgx::designer {

class DataBandEditing;
class DesignerModel;
class FormatEditing;
class FrameEditing;
class GroupEditing;
class PageOptionsEditing;
class SystemTextEditing;

// What editors need from the designer they work for: the model they change
// the report through, the units positions are shown in and the code page
// (their dialogs are editordialogs::, through the user prompts). Without code-page functions the report's script text is
// used and nothing is shown.
struct EditorEnvironment
{
    DesignerModel *model = nullptr;
    DesignUnits units = DesignUnits::Centimetres;
    std::function<QStringList()> scriptLines;
    std::function<void(const QStringList &lines)> setScriptLines;
    // Shows the code page with the caret at (1-based) line and column.
    std::function<void(int line, int column)> showCode;
    // Makes a page current (a subreport's page on a double click).
    std::function<void(TpgxPage *page)> showPage;

    TpgxReport &report() const;
    QStringList currentScriptLines() const;
    void replaceScriptLines(const QStringList &lines) const;
};

// The base of every property editor: one property of one or several
// objects (targets), its value as text, the text typed back, the list of
// values a drop-down offers and what a double click or "..." does.
//
// Setting writes every target whose property is writable, as one undo step
// of the designer model. Reading uses the first target; valueText() is
// blank where the targets differ.
class TpgxPropertyEditor
{
public:
    enum Attribute {
        HasValueList = 1 << 0,   // a drop-down button
        SortedValues = 1 << 1,
        HasDialog = 1 << 2,      // a "..." button
        MultiObject = 1 << 3,    // kept when several objects are selected
        HasSubItems = 1 << 4,    // the row expands
        TextReadOnly = 1 << 5,   // the value cannot be typed
        DrawsValue = 1 << 6      // draws its value and its list items
    };

    // One selected object's property: the object holding it (a component
    // or one of its sub-objects such as Font) and the component selected.
    struct Target
    {
        QPointer<QObject> object;
        const PropertyInfo *property = nullptr;
        QPointer<TpgxComponent> component;
    };

    explicit TpgxPropertyEditor(const EditorEnvironment &environment) : m_environment(environment)
    { }
    virtual ~TpgxPropertyEditor() = default;
    TpgxPropertyEditor(const TpgxPropertyEditor &) = delete;
    TpgxPropertyEditor &operator=(const TpgxPropertyEditor &) = delete;

    void addTarget(const Target &target) { m_targets << target; }
    const QList<Target> &targets() const { return m_targets; }
    const PropertyInfo &property() const { return *m_targets.first().property; }
    QObject *object() const { return m_targets.first().object; }
    const EditorEnvironment &environment() const { return m_environment; }

    // What a double click or "..." does; true when something happened. The
    // base steps to the next entry of the value list, wrapping to the first.
    virtual bool editValue();
    virtual int attributes() const { return MultiObject; }
    bool has(Attribute attribute) const { return attributes() & attribute; }
    QString propertyName() const { return property().name; }
    // The value text of one target; the base "(Unknown)".
    virtual QString textOf(int target) const;
    // The first target's text, blank when the targets' texts differ.
    QString valueText() const;
    // The drop-down list, sorted with SortedValues.
    QStringList values() const;
    // Parses `text` and sets it on every target; throws pgx::Error
    // ("Invalid property value" and the like) with every value unchanged
    // when the text does not parse.
    virtual void setValueText(const QString &text);

    // Drawing: row height as the inspector measures it.
    int rowHeight() const { return m_rowHeight; }
    void setRowHeight(int height) { m_rowHeight = height; }
    virtual int extraListWidth() const { return m_rowHeight + 2; }
    virtual void drawValue(QPainter &painter, const QRect &rect) const;
    virtual void drawListItem(QPainter &painter, const QString &item, const QRect &rect) const;

protected:
    virtual QStringList fillValues() const { return {}; }
    // Writes `value` to every target as one step: each target's setter in
    // turn, the step recorded when at least one changed, also when a later
    // setter throws (the error then goes on to the caller).
    void setValue(const QVariant &value);
    // The same for a change made by a function per target, which returns
    // whether it changed something.
    void applyToTargets(const std::function<bool(const Target &target)> &change);
    QVariant read(int target) const;

private:
    EditorEnvironment m_environment;
    QList<Target> m_targets;
    int m_rowHeight = 16;
};

// "Invalid property value": the error raised for text that does not parse.
[[noreturn]] void throwInvalidValue();

}   // namespace pgx::designer
