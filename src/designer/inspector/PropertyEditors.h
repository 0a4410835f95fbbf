#pragma once

#include "designer/form/ValueTexts.h"
#include "designer/inspector/TpgxPropertyEditor.h"

#include <span>

// The property editors: the standard ones every kind of property gets, and
// the designer's own (positions in units, paper, events, pictures, data
// sets and fields, styles). InspectorRegistries.cpp registers them.
namespace pgx::designer {

// --- standard editors ------------------------------------------------------------

class IntegerEditor : public TpgxPropertyEditor
{
public:
    using TpgxPropertyEditor::TpgxPropertyEditor;
    QString textOf(int target) const override;
    void setValueText(const QString &text) override;
};

// Floats: the shortest decimal; comma or point typed back.
class FloatEditor : public TpgxPropertyEditor
{
public:
    using TpgxPropertyEditor::TpgxPropertyEditor;
    QString textOf(int target) const override;
    void setValueText(const QString &text) override;
};

// Characters: "#9" for codes below 33.
class CharacterEditor : public TpgxPropertyEditor
{
public:
    using TpgxPropertyEditor::TpgxPropertyEditor;
    QString textOf(int target) const override;
    void setValueText(const QString &text) override;
};

class StringEditor : public TpgxPropertyEditor
{
public:
    using TpgxPropertyEditor::TpgxPropertyEditor;
    QString textOf(int target) const override;
    void setValueText(const QString &text) override;
};

// The Name of a component: for one object only.
class NameEditor : public StringEditor
{
public:
    using StringEditor::StringEditor;
    int attributes() const override { return 0; }
};

class EnumerationEditor : public TpgxPropertyEditor
{
public:
    using TpgxPropertyEditor::TpgxPropertyEditor;
    int attributes() const override { return HasValueList | SortedValues | MultiObject; }
    QString textOf(int target) const override;
    void setValueText(const QString &text) override;

protected:
    QStringList fillValues() const override;
};

// Booleans: a check box before the value, "False"/"True".
class BooleanEditor : public EnumerationEditor
{
public:
    using EnumerationEditor::EnumerationEditor;
    int attributes() const override { return HasValueList | MultiObject | DrawsValue; }
    QString textOf(int target) const override;
    void setValueText(const QString &text) override;
    void drawValue(QPainter &painter, const QRect &rect) const override;
    void drawListItem(QPainter &painter, const QString &item, const QRect &rect) const override;

protected:
    QStringList fillValues() const override;
};

// Sets: "[a,b]", one element row per possible member below.
class SetEditor : public TpgxPropertyEditor
{
public:
    using TpgxPropertyEditor::TpgxPropertyEditor;
    int attributes() const override { return MultiObject | HasSubItems | TextReadOnly; }
    QString textOf(int target) const override;
};

// One member of a set: "True" when it is in.
class SetElementEditor : public TpgxPropertyEditor
{
public:
    SetElementEditor(const EditorEnvironment &environment, int element)
        : TpgxPropertyEditor(environment), m_element(element)
    { }
    int attributes() const override { return HasValueList | SortedValues | MultiObject; }
    QString elementName() const;
    QString textOf(int target) const override;
    void setValueText(const QString &text) override;

protected:
    QStringList fillValues() const override;

private:
    int m_element;
};

// Objects a component owns (Frame, DisplayFormat, option blocks): "(Type)"
// and a row for each of its properties below.
class ClassEditor : public TpgxPropertyEditor
{
public:
    using TpgxPropertyEditor::TpgxPropertyEditor;
    int attributes() const override { return MultiObject | HasSubItems | TextReadOnly; }
    QString textOf(int target) const override;
};

// References to other components: the name; the list holds the components
// of the same page (or the report) of the property's class.
class ComponentEditor : public TpgxPropertyEditor
{
public:
    using TpgxPropertyEditor::TpgxPropertyEditor;
    int attributes() const override { return HasValueList | SortedValues | MultiObject; }
    QString textOf(int target) const override;
    void setValueText(const QString &text) override;

protected:
    QStringList fillValues() const override;
    QList<TpgxComponent *> candidates() const;
};

// Colours: identifier or number, a swatch before it; EditValue opens the
// colour dialog.
class ColorEditor : public TpgxPropertyEditor
{
public:
    using TpgxPropertyEditor::TpgxPropertyEditor;
    int attributes() const override { return HasValueList | MultiObject | DrawsValue; }
    bool editValue() override;
    QString textOf(int target) const override;
    void setValueText(const QString &text) override;
    void drawValue(QPainter &painter, const QRect &rect) const override;
    void drawListItem(QPainter &painter, const QString &item, const QRect &rect) const override;

protected:
    QStringList fillValues() const override;
};

// Fonts: the font dialog, the font's properties below.
class FontEditor : public ClassEditor
{
public:
    using ClassEditor::ClassEditor;
    int attributes() const override { return HasDialog | MultiObject | HasSubItems | TextReadOnly; }
    bool editValue() override;
};

// The Name of a font: the installed families.
class FontNameEditor : public StringEditor
{
public:
    using StringEditor::StringEditor;
    int attributes() const override { return HasValueList | SortedValues | MultiObject; }

protected:
    QStringList fillValues() const override;
};

// Integers with names: modal results, character sets, cursors.
class IdentifierEditor : public TpgxPropertyEditor
{
public:
    IdentifierEditor(const EditorEnvironment &environment,
                     std::span<const valuetext::Identifier> table, bool sorted)
        : TpgxPropertyEditor(environment), m_table(table), m_sorted(sorted)
    { }
    int attributes() const override
    {
        return HasValueList | MultiObject | (m_sorted ? SortedValues : 0);
    }
    QString textOf(int target) const override;
    void setValueText(const QString &text) override;

protected:
    QStringList fillValues() const override;

private:
    std::span<const valuetext::Identifier> m_table;
    bool m_sorted;
};

// --- designer editors ------------------------------------------------------------

// Left, Top, Width, Height and the like: report units shown in the
// designer's units.
class UnitsEditor : public FloatEditor
{
public:
    UnitsEditor(const EditorEnvironment &environment, valuetext::Axis axis)
        : FloatEditor(environment), m_axis(axis)
    { }
    QString textOf(int target) const override;
    void setValueText(const QString &text) override;

private:
    valuetext::Axis m_axis;
};

// Paper sizes and margins: millimetres shown in the designer's units.
class PaperUnitsEditor : public FloatEditor
{
public:
    PaperUnitsEditor(const EditorEnvironment &environment, valuetext::Axis axis)
        : FloatEditor(environment), m_axis(axis)
    { }
    QString textOf(int target) const override;
    void setValueText(const QString &text) override;

private:
    valuetext::Axis m_axis;
};

// PaperSize of report pages: the paper names of the current printer.
class PaperEditor : public TpgxPropertyEditor
{
public:
    using TpgxPropertyEditor::TpgxPropertyEditor;
    int attributes() const override { return HasValueList | MultiObject; }
    QString textOf(int target) const override;
    void setValueText(const QString &text) override;

protected:
    QStringList fillValues() const override;
};

// Printer of the print options: "Default", then the installed printers.
class PrinterEditor : public StringEditor
{
public:
    using StringEditor::StringEditor;
    int attributes() const override { return HasValueList | MultiObject; }

protected:
    QStringList fillValues() const override;
};

// Script events: the handler's name; the list holds the script's
// procedures that fit the event; EditValue goes to the handler, creating
// it when missing.
class EventEditor : public TpgxPropertyEditor
{
public:
    using TpgxPropertyEditor::TpgxPropertyEditor;
    int attributes() const override { return HasValueList | MultiObject; }
    bool editValue() override;
    QString textOf(int target) const override;
    void setValueText(const QString &text) override;
    // The event type of the property (TpgxNotifyEvent, TpgxMouseEvent ...).
    QString eventType() const;

protected:
    QStringList fillValues() const override;
};

// Pictures: "(Picture)" or "(Not assigned)"; EditValue loads a file.
class PictureEditor : public TpgxPropertyEditor
{
public:
    using TpgxPropertyEditor::TpgxPropertyEditor;
    int attributes() const override { return HasDialog | TextReadOnly; }
    bool editValue() override;
    QString textOf(int target) const override;
};

// Data sets: the user name or "(Not assigned)"; a bound text object's text
// becomes [DataSet."Field"].
class DataSetEditor : public ComponentEditor
{
public:
    using ComponentEditor::ComponentEditor;
    QString textOf(int target) const override;
    void setValueText(const QString &text) override;

protected:
    QStringList fillValues() const override;
};

// DataField of views: the fields of the object's data set.
class DataFieldEditor : public StringEditor
{
public:
    using StringEditor::StringEditor;
    int attributes() const override { return HasValueList | MultiObject; }
    void setValueText(const QString &text) override;

protected:
    QStringList fillValues() const override;
};

// String lists (and the text of text objects): the lines editor.
class StringsEditor : public TpgxPropertyEditor
{
public:
    using TpgxPropertyEditor::TpgxPropertyEditor;
    int attributes() const override { return HasDialog | TextReadOnly; }
    bool editValue() override;
    QString textOf(int target) const override;
};

// Style of text objects: the report's style names.
class StyleEditor : public StringEditor
{
public:
    using StringEditor::StringEditor;
    int attributes() const override { return HasValueList; }

protected:
    QStringList fillValues() const override;
};

// --- editors with a dialog of their own (DialogEdits.h) --------------------------

// Frames: the frame editor on a copy; the frame's properties below.
class FrameEditor : public ClassEditor
{
public:
    using ClassEditor::ClassEditor;
    int attributes() const override { return HasDialog | MultiObject | HasSubItems | TextReadOnly; }
    bool editValue() override;
};

// DisplayFormat of text objects: the display-format dialog, for every
// selected text object; the format's properties below.
class DisplayFormatEditor : public ClassEditor
{
public:
    using ClassEditor::ClassEditor;
    int attributes() const override { return HasDialog | MultiObject | HasSubItems | TextReadOnly; }
    bool editValue() override;
};

// Condition of group headers: typed, or chosen in the group dialog.
class GroupConditionEditor : public StringEditor
{
public:
    using StringEditor::StringEditor;
    int attributes() const override { return HasDialog | MultiObject; }
    bool editValue() override;
};

// DataSet of data bands: the list, or the data-source chooser.
class DataBandSetEditor : public DataSetEditor
{
public:
    using DataSetEditor::DataSetEditor;
    int attributes() const override { return DataSetEditor::attributes() | HasDialog; }
    bool editValue() override;
};

// PaperSize of report pages: the list, or the page settings dialog.
class PageSizeEditor : public PaperEditor
{
public:
    using PaperEditor::PaperEditor;
    int attributes() const override { return PaperEditor::attributes() | HasDialog; }
    bool editValue() override;
};

// Memo of system text objects: the system-text dialog.
class SystemTextEditor : public StringsEditor
{
public:
    using StringsEditor::StringsEditor;
    bool editValue() override;
};

// A text object bound to a data set and a field gets the text
// [UserName."Field"].
void rewriteBoundText(TpgxComponent *component);

}   // namespace pgx::designer
