#include "designer/dialogs/EditorDialogs.h"

#include "designer/dialogs/EditorDialogForms.h"
#include "platform/UserPrompts.h"
#include "report/component/TpgxFont.h"

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtWidgets/QApplication>
#include <QtWidgets/QInputDialog>

namespace pgx::designer::editordialogs {

namespace {

template<class Dialog, class Editing>
bool run(Editing &editing)
{
    Dialog dialog(editing, QApplication::activeWindow());
    return UserPrompts::current().runDialog(dialog) == QDialog::Accepted;
}

}   // namespace

std::optional<TColor> chooseColor(TColor current)
{
    QColor c(current & 0xFF, (current >> 8) & 0xFF, (current >> 16) & 0xFF);
    if (!UserPrompts::current().askColour(c))
        return std::nullopt;
    return TColor(c.red() | (c.green() << 8) | (c.blue() << 16));
}

bool chooseFont(TpgxFont &font)
{
    QFont f(font.name());
    f.setPointSize(font.size());
    f.setBold(font.style() & TpgxFont::fsBold);
    f.setItalic(font.style() & TpgxFont::fsItalic);
    f.setUnderline(font.style() & TpgxFont::fsUnderline);
    f.setStrikeOut(font.style() & TpgxFont::fsStrikeOut);
    if (!UserPrompts::current().askFont(f))
        return false;
    font.setName(f.family());
    font.setSize(f.pointSize());
    TpgxFont::TpgxFontStyles style;
    style.setFlag(TpgxFont::fsBold, f.bold());
    style.setFlag(TpgxFont::fsItalic, f.italic());
    style.setFlag(TpgxFont::fsUnderline, f.underline());
    style.setFlag(TpgxFont::fsStrikeOut, f.strikeOut());
    font.setStyle(style);
    return true;
}

std::optional<QStringList> editLines(const QString &title, const QStringList &lines)
{
    // QInputDialog::getMultiLineText's window, run through the prompts.
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setObjectName(QStringLiteral("LinesDialog"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setOption(QInputDialog::UsePlainTextEditForTextInput);
    dialog.setWindowTitle(title);
    dialog.setLabelText(title);
    dialog.setTextValue(lines.join(QLatin1Char('\n')));
    if (UserPrompts::current().runDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue().split(QLatin1Char('\n'));
}

std::optional<QString> choosePicture()
{
    return UserPrompts::current().askOpenFileName(
        {QString(),
         QStringLiteral("Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;All files (*)"),
         QString()});
}

bool editFrame(FrameEditing &editing)
{
    return run<FrameEditorDialog>(editing);
}

bool editDisplayFormat(FormatEditing &editing)
{
    return run<FormatEditorDialog>(editing);
}

bool editGroup(GroupEditing &editing)
{
    return run<GroupEditorDialog>(editing);
}

bool chooseDataSource(DataBandEditing &editing)
{
    return run<DataBandEditorDialog>(editing);
}

bool editPageOptions(PageOptionsEditing &editing)
{
    return run<PageEditorDialog>(editing);
}

bool editSystemText(SystemTextEditing &editing)
{
    return run<SystemTextDialog>(editing);
}

}   // namespace pgx::designer::editordialogs
