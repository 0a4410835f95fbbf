// The standard property editors: what each kind of property gets when no
// registration says otherwise.

#include "designer/dialogs/EditorDialogs.h"
#include "designer/inspector/PropertyEditors.h"

#include "meta/MetaComponent.h"
#include "platform/format/NumberText.h"
#include "report/component/ColorNames.h"
#include "report/component/SystemColors.h"
#include "report/component/TpgxComponent.h"
#include "report/component/TpgxFont.h"
#include "report/pages/TpgxPage.h"
#include "report/root/TpgxReport.h"

#include <QtGui/QFontDatabase>
#include <QtGui/QPainter>

namespace pgx::designer {

using namespace valuetext;

namespace {

QColor qtColor(TColor color)
{
    const TColor rgb = pgxColorToRGB(color);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// A check box in a square of the row's height at the left of `rect`.
void drawCheckBox(QPainter &painter, const QRect &rect, bool checked)
{
    const int side = qMin(rect.height(), 13) - 2;
    const QRect box(rect.left() + 2, rect.top() + (rect.height() - side) / 2, side, side);
    painter.save();
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    if (checked) {
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(box.left() + 2, box.center().y(), box.center().x(), box.bottom() - 2);
        painter.drawLine(box.center().x(), box.bottom() - 2, box.right() - 2, box.top() + 2);
    }
    painter.restore();
}

void drawSwatch(QPainter &painter, const QRect &rect, TColor color)
{
    const int side = rect.height() - 4;
    const QRect box(rect.left() + 2, rect.top() + 2, side, side);
    painter.save();
    painter.setPen(Qt::black);
    if (color == kClTransparent)
        painter.setBrush(Qt::NoBrush);
    else
        painter.setBrush(qtColor(color));
    painter.drawRect(box);
    painter.restore();
}

}   // namespace

// --- integers, floats, characters, strings ------------------------------------------------

QString IntegerEditor::textOf(int target) const
{
    return QString::number(read(target).toLongLong());
}

void IntegerEditor::setValueText(const QString &text)
{
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    if (!ok)
        throwInvalidValue();
    setValue(property().kind == PropertyKind::Int64 ? QVariant(v) : QVariant(int(v)));
    if (property().kind != PropertyKind::Int64 && qlonglong(int(v)) != v)
        throwInvalidValue();
}

QString FloatEditor::textOf(int target) const
{
    return format::decimalText(read(target).toDouble());
}

void FloatEditor::setValueText(const QString &text)
{
    const std::optional<double> v = format::parseDecimalText(text);
    if (!v)
        throwInvalidValue();
    setValue(*v);
}

QString CharacterEditor::textOf(int target) const
{
    const QVariant v = read(target);
    return characterText(v.typeId() == QMetaType::QChar ? v.toChar().unicode() : v.toInt());
}

void CharacterEditor::setValueText(const QString &text)
{
    const std::optional<int> code = parseCharacter(text);
    if (!code)
        throwInvalidValue();
    if (property().property.metaType().id() == QMetaType::QChar)
        setValue(QChar(char16_t(*code)));
    else
        setValue(*code);
}

QString StringEditor::textOf(int target) const
{
    return read(target).toString();
}

void StringEditor::setValueText(const QString &text)
{
    setValue(text);
}

// --- enumerations, Booleans, sets --------------------------------------------------------

QString EnumerationEditor::textOf(int target) const
{
    const Target &t = targets().at(target);
    return property().enumNames.value(t.property->readOrdinal(t.object));
}

void EnumerationEditor::setValueText(const QString &text)
{
    const int ordinal = property().ordinalOf(text.trimmed());
    if (ordinal < 0)
        throwInvalidValue();
    applyToTargets([ordinal](const Target &t) {
        if (t.property->readOrdinal(t.object) == ordinal)
            return false;
        if (!t.property->writeOrdinal(t.object, ordinal))
            throwInvalidValue();
        return true;
    });
}

QStringList EnumerationEditor::fillValues() const
{
    return property().enumNames;
}

QString BooleanEditor::textOf(int target) const
{
    return read(target).toBool() ? QStringLiteral("True") : QStringLiteral("False");
}

void BooleanEditor::setValueText(const QString &text)
{
    const std::optional<bool> v = parseBoolean(text);
    if (!v)
        throwInvalidValue();
    setValue(*v);
}

QStringList BooleanEditor::fillValues() const
{
    return {QStringLiteral("False"), QStringLiteral("True")};
}

void BooleanEditor::drawValue(QPainter &painter, const QRect &rect) const
{
    const QString text = valueText();
    drawCheckBox(painter, rect, text == QLatin1String("True"));
    painter.drawText(rect.adjusted(rowHeight() + 2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     text);
}

void BooleanEditor::drawListItem(QPainter &painter, const QString &item, const QRect &rect) const
{
    drawCheckBox(painter, rect, item == QLatin1String("True"));
    painter.drawText(rect.adjusted(rowHeight() + 4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     item);
}

QString SetEditor::textOf(int target) const
{
    const Target &t = targets().at(target);
    return setText(property().enumNames, t.property->readOrdinal(t.object));
}

QString SetElementEditor::elementName() const
{
    return property().enumNames.value(m_element);
}

QString SetElementEditor::textOf(int target) const
{
    const Target &t = targets().at(target);
    return t.property->readOrdinal(t.object) & (1 << m_element) ? QStringLiteral("True")
                                                                : QStringLiteral("False");
}

void SetElementEditor::setValueText(const QString &text)
{
    const std::optional<bool> in = parseBoolean(text);
    if (!in)
        throwInvalidValue();
    const int bit = 1 << m_element;
    applyToTargets([in, bit](const Target &t) {
        const int mask = t.property->readOrdinal(t.object);
        const int changed = *in ? (mask | bit) : (mask & ~bit);
        if (changed == mask)
            return false;
        if (!t.property->writeOrdinal(t.object, changed))
            throwInvalidValue();
        return true;
    });
}

QStringList SetElementEditor::fillValues() const
{
    return {QStringLiteral("False"), QStringLiteral("True")};
}

// --- objects --------------------------------------------------------------------------

QString ClassEditor::textOf(int) const
{
    return QLatin1Char('(') + property().typeName + QLatin1Char(')');
}

QList<TpgxComponent *> ComponentEditor::candidates() const
{
    // The components of the same page (or the whole report for objects
    // outside a page) that are of the property's class, but not the object.
    const Target &first = targets().first();
    TpgxComponent *owner = first.component;
    QList<TpgxComponent *> found;
    if (!owner)
        return found;
    const TpgxComponent *scope = owner->page();
    if (!scope)
        scope = owner->report();
    if (!scope)
        return found;
    for (TpgxComponent *c : scope->allObjects())
        if (c != first.object && property().objectClass
            && c->metaObject()->inherits(property().objectClass) && !c->name().isEmpty())
            found << c;
    return found;
}

QString ComponentEditor::textOf(int target) const
{
    const Target &t = targets().at(target);
    auto *c = qobject_cast<MetaComponent *>(t.property->readObject(t.object));
    return c ? c->componentName() : QString();
}

QStringList ComponentEditor::fillValues() const
{
    QStringList names;
    for (TpgxComponent *c : candidates())
        names << c->name();
    return names;
}

void ComponentEditor::setValueText(const QString &text)
{
    const QString name = text.trimmed();
    QObject *value = nullptr;
    if (!name.isEmpty()) {
        for (TpgxComponent *c : candidates())
            if (c->name().compare(name, Qt::CaseInsensitive) == 0) {
                value = c;
                break;
            }
        if (!value)
            throwInvalidValue();
    }
    applyToTargets([value](const Target &t) {
        // A component cannot refer to itself (a text object flowing into itself).
        if (t.object == value)
            throwInvalidValue();
        if (t.property->readObject(t.object) == value)
            return false;
        if (!t.property->writeReference(t.object, value))
            throwInvalidValue();
        return true;
    });
}

// --- colours and fonts ------------------------------------------------------------------

QString ColorEditor::textOf(int target) const
{
    return colorText(TColor(read(target).toInt()));
}

void ColorEditor::setValueText(const QString &text)
{
    const std::optional<TColor> color = parseColor(text);
    if (!color)
        throwInvalidValue();
    setValue(int(*color));
}

QStringList ColorEditor::fillValues() const
{
    return colorNames();
}

bool ColorEditor::editValue()
{
    const std::optional<TColor> chosen = editordialogs::chooseColor(TColor(read(0).toInt()));
    if (!chosen)
        return false;
    setValue(int(*chosen));
    return true;
}

void ColorEditor::drawValue(QPainter &painter, const QRect &rect) const
{
    const QString text = valueText();
    if (!text.isEmpty())
        drawSwatch(painter, rect, TColor(read(0).toInt()));
    painter.drawText(rect.adjusted(rowHeight() + 2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     text);
}

void ColorEditor::drawListItem(QPainter &painter, const QString &item, const QRect &rect) const
{
    if (const std::optional<TColor> color = parseColor(item))
        drawSwatch(painter, rect, *color);
    painter.drawText(rect.adjusted(rowHeight() + 4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     item);
}

bool FontEditor::editValue()
{
    auto *font = qobject_cast<TpgxFont *>(property().readObject(object()));
    if (!font)
        return false;
    // The dialog works on a copy; OK gives it to every target.
    TpgxFont copy;
    copy.assign(*font);
    if (!editordialogs::chooseFont(copy))
        return false;
    applyToTargets([&copy](const Target &t) {
        auto *f = qobject_cast<TpgxFont *>(t.property->readObject(t.object));
        if (!f)
            return false;
        f->assign(copy);
        return true;
    });
    return true;
}

QStringList FontNameEditor::fillValues() const
{
    return QFontDatabase::families();
}

QString IdentifierEditor::textOf(int target) const
{
    return identifierText(m_table, read(target).toInt());
}

void IdentifierEditor::setValueText(const QString &text)
{
    const std::optional<int> v = parseIdentifier(m_table, text);
    if (!v)
        throwInvalidValue();
    setValue(*v);
}

QStringList IdentifierEditor::fillValues() const
{
    return identifierNames(m_table);
}

}   // namespace pgx::designer
