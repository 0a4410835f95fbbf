#include "designer/inspector/TpgxPropertyEditor.h"

#include "designer/model/DesignerModel.h"
#include "platform/Error.h"
#include "report/resources/TpgxResources.h"
#include "report/root/TpgxReport.h"

#include <QtGui/QPainter>

namespace pgx::designer {

TpgxReport &EditorEnvironment::report() const
{
    Q_ASSERT(model);
    return model->report();
}

QStringList EditorEnvironment::currentScriptLines() const
{
    return scriptLines ? scriptLines() : report().scriptText();
}

void EditorEnvironment::replaceScriptLines(const QStringList &lines) const
{
    // The report always has the text, so that the undo step carries it.
    report().setScriptText(lines);
    if (setScriptLines)
        setScriptLines(lines);
}

void throwInvalidValue()
{
    throw pgx::Error(pgxResources().get(QStringLiteral("prInvProp")));
}

bool TpgxPropertyEditor::editValue()
{
    const QStringList list = values();
    if (list.isEmpty())
        return false;
    const qsizetype at = list.indexOf(valueText());
    setValueText(list[(at + 1) % list.size()]);
    return true;
}

QString TpgxPropertyEditor::textOf(int) const
{
    return QStringLiteral("(Unknown)");
}

QString TpgxPropertyEditor::valueText() const
{
    if (m_targets.isEmpty() || !m_targets.first().object)
        return {};
    const QString first = textOf(0);
    for (int i = 1; i < m_targets.size(); ++i)
        if (m_targets[i].object && textOf(i) != first)
            return {};
    return first;
}

QStringList TpgxPropertyEditor::values() const
{
    QStringList list = fillValues();
    if (has(SortedValues))
        list.sort(Qt::CaseInsensitive);
    return list;
}

void TpgxPropertyEditor::setValueText(const QString &) { }

QVariant TpgxPropertyEditor::read(int target) const
{
    const Target &t = m_targets.at(target);
    return t.object ? t.property->read(t.object) : QVariant();
}

void TpgxPropertyEditor::applyToTargets(const std::function<bool(const Target &target)> &change)
{
    DesignerModel *model = m_environment.model;
    Q_ASSERT(model);
    // One step for all targets. When a setter throws, the batch still ends
    // (and records what the targets before it took) while the error goes
    // on to the caller.
    DesignerModel::Batch batch(*model);
    for (const Target &target : std::as_const(m_targets)) {
        if (!target.object)
            continue;
        if (change(target))
            model->recordChange();
    }
}

void TpgxPropertyEditor::setValue(const QVariant &value)
{
    applyToTargets([&value](const Target &target) {
        // Read-only properties (owned objects) are changed through what they hold.
        if (!target.property->isWritable() || target.property->read(target.object) == value)
            return false;
        if (!target.property->write(target.object, value))
            throwInvalidValue();
        return true;
    });
}

void TpgxPropertyEditor::drawValue(QPainter &painter, const QRect &rect) const
{
    painter.drawText(rect.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, valueText());
}

void TpgxPropertyEditor::drawListItem(QPainter &painter, const QString &item,
                                      const QRect &rect) const
{
    painter.drawText(rect.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, item);
}

}   // namespace pgx::designer
