// The Text, Frame and Alignment Palette toolbars: each control carries a
// formatting tag (or an alignment) and runs the one handler on the
// selection; the toolbars show the state of a single selected object.

#include "designer/commands/FormatBars.h"

#include "designer/commands/AlignCommand.h"
#include "designer/commands/DesignerWindow.h"
#include "designer/commands/FormatCommand.h"
#include "designer/commands/HighlightCommand.h"
#include "designer/commands/TpgxHighlightEditor.h"
#include "designer/dialogs/EditorDialogs.h"
#include "designer/form/DesignerTexts.h"
#include "designer/form/TSampleFormat.h"
#include "designer/model/DesignerModel.h"
#include "designer/workspace/TpgxDesignerWorkspace.h"
#include "platform/UserPrompts.h"
#include "report/component/TpgxFont.h"
#include "report/component/TpgxFrame.h"
#include "report/pages/TpgxPage.h"
#include "report/root/TpgxReport.h"
#include "report/styles/TpgxStyles.h"
#include "report/views/TpgxLineView.h"
#include "report/views/TpgxMemoView.h"
#include "report/views/TpgxShapeView.h"

#include <QtCore/QMetaProperty>
#include <QtGui/QActionGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

namespace pgx::designer {

namespace {

QObject *publishedObject(QObject *object, const char *name)
{
    const int index = object ? object->metaObject()->indexOfProperty(name) : -1;
    return index < 0 ? nullptr
                     : object->metaObject()->property(index).read(object).value<QObject *>();
}

// TColor is 0x00BBGGRR.
QColor toQColor(TColor c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

TColor fromQColor(const QColor &c)
{
    return TColor(c.red() | (c.green() << 8) | (c.blue() << 16));
}

struct Toggle
{
    const char *name;
    const char *key;   // caption and hint, a resource text
    int tag;
};
constexpr Toggle kFontToggles[]
    = {{"BoldB", "2324", kBold}, {"ItalicB", "2325", kItalic}, {"UnderlineB", "2326", kUnderline}};
constexpr Toggle kHAlign[] = {{"TextAlignLeftB", "2330", kAlignLeft},
                              {"TextAlignCenterB", "2331", kAlignCenter},
                              {"TextAlignRightB", "2332", kAlignRight},
                              {"TextAlignBlockB", "2333", kAlignBlock}};
constexpr Toggle kVAlign[] = {{"TextAlignTopB", "2334", kAlignTop},
                              {"TextAlignMiddleB", "2335", kAlignMiddle},
                              {"TextAlignBottomB", "2336", kAlignBottom}};
constexpr Toggle kFrameLines[] = {{"FrameTopB", "2338", kFrameTop},
                                  {"FrameBottomB", "2339", kFrameBottom},
                                  {"FrameLeftB", "2340", kFrameLeft},
                                  {"FrameRightB", "2341", kFrameRight}};

constexpr std::pair<const char *, const char *> kAlignButtons[] = {
    {"AlignLeftsB", "2308"}, {"AlignHorzCentersB", "2309"}, {"AlignRightsB", "2310"},
    {"AlignTopsB", "2311"},  {"AlignVertCentersB", "2312"}, {"AlignBottomsB", "2313"},
    {"SpaceHorzB", "2314"},  {"SpaceVertB", "2315"},        {"CenterHorzB", "2316"},
    {"CenterVertB", "2317"}, {"SameWidthB", "2318"},        {"SameHeightB", "2319"},
};
static_assert(std::size(kAlignButtons) == kAlignKindCount);

}   // namespace

FormatBars::FormatBars(DesignerWindow &window, TSampleFormat *sample, QWidget *view)
    : QObject(view), m_window(window), m_sample(sample), m_view(view)
{ }

void FormatBars::applyFormat(int tag, const FormatInput &input)
{
    if (!m_window.currentPage())
        return;
    FormatCommand(m_window.model(), m_sample, m_view).apply(tag, input);
    if (FormatCommand::rereadsToolbars(tag) || FormatCommand::clearsStyle(tag))
        updateBars(FormatCommand::rereadsToolbars(tag));
    m_window.workspace()->update();
}

void FormatBars::chooseFont()
{
    auto *font
        = qobject_cast<TpgxFont *>(publishedObject(m_window.model().selection().value(0), "Font"));
    if (!m_window.currentPage() || !font)
        return;
    TpgxFont chosen;
    chosen.assign(*font);
    if (!editordialogs::chooseFont(chosen))
        return;
    FormatInput in;
    in.font = &chosen;
    applyFormat(kFontSettings, in);
}

void FormatBars::editHighlight()
{
    auto *memo = qobject_cast<TpgxCustomMemoView *>(m_window.model().selection().value(0));
    if (!m_window.currentPage() || !memo)
        return;
    TpgxHighlightEditor editor(*memo->highlight(), m_view);
    if (pgx::UserPrompts::current().runDialog(editor) != QDialog::Accepted)
        return;
    const DesignerModel::ModifiedBy by(m_window.model(), m_view);
    applyHighlight(m_window.model(), editor.highlight());
    m_window.workspace()->update();
}

void FormatBars::buildTextBar(QToolBar *bar)
{
    auto *style = new QComboBox(bar);
    style->setObjectName(QStringLiteral("StyleCB"));
    style->setToolTip(resourceText("2321"));
    style->setMinimumContentsLength(10);
    connect(style, &QComboBox::activated, this, [this, style](int index) {
        FormatInput in;
        in.text = index <= 0 ? QString() : style->itemText(index);
        applyFormat(kTextStyle, in);
    });
    bar->addWidget(style);

    const auto editableBox
        = [this, bar](const char *name, const char *tip, int tag, const QStringList &items) {
              auto *box = new QComboBox(bar);
              box->setObjectName(QString::fromLatin1(name));
              box->setToolTip(resourceText(tip));
              box->setEditable(true);
              box->setInsertPolicy(QComboBox::NoInsert);
              box->addItems(items);
              box->setCurrentIndex(-1);
              // Enter in the box, or a pick from its list, applies the text.
              const auto apply = [this, box, tag] {
                  FormatInput in;
                  in.text = box->currentText();
                  applyFormat(tag, in);
              };
              connect(box->lineEdit(), &QLineEdit::returnPressed, this, apply);
              connect(box, &QComboBox::activated, this, apply);
              bar->addWidget(box);
              return box;
          };
    QComboBox *fontName = editableBox("FontNameCB", "2322", kFontName, {});
    fontName->addItems({QStringLiteral("Arial"), QStringLiteral("Courier New"),
                        QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Serif"),
                        QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans"),
                        QStringLiteral("Tahoma"), QStringLiteral("Times New Roman")});
    fontName->setCurrentIndex(-1);
    fontName->setMinimumContentsLength(12);
    editableBox("FontSizeCB", "2323", kFontSize,
                {"5", "6", "7", "8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24",
                 "26", "28", "36", "48", "72"});

    const auto toggles = [this, bar](const auto &list, bool exclusive) {
        QActionGroup *group = exclusive ? new QActionGroup(bar) : nullptr;
        for (const Toggle &t : list) {
            QAction *a = bar->addAction(resourceText(t.key));
            a->setProperty("pgxTextKey", QByteArray(t.key));
            a->setObjectName(QString::fromLatin1(t.name));
            a->setCheckable(true);
            if (group)
                group->addAction(a);
            connect(a, &QAction::triggered, this, [this, tag = t.tag](bool on) {
                FormatInput in;
                in.on = on;
                applyFormat(tag, in);
            });
        }
    };
    toggles(kFontToggles, false);

    QAction *fontColor = bar->addAction(resourceText("2327"));
    fontColor->setProperty("pgxTextKey", QByteArray("2327"));
    fontColor->setObjectName(QStringLiteral("FontColorB"));
    connect(fontColor, &QAction::triggered, this, [this] {
        auto *font = qobject_cast<TpgxFont *>(
            publishedObject(m_window.model().selection().value(0), "Font"));
        const std::optional<TColor> picked = editordialogs::chooseColor(font ? font->color() : 0);
        if (!picked)
            return;
        FormatInput in;
        in.color = *picked;
        applyFormat(kFontColor, in);
    });

    QAction *fontSettings = bar->addAction(resourceText("2461"));
    fontSettings->setObjectName(QStringLiteral("FontB"));
    fontSettings->setProperty("pgxTextKey", QByteArray("2461"));
    connect(fontSettings, &QAction::triggered, this, [this] { chooseFont(); });

    QAction *highlight = bar->addAction(resourceText("2328"));
    highlight->setObjectName(QStringLiteral("HighlightB"));
    highlight->setProperty("pgxTextKey", QByteArray("2328"));
    connect(highlight, &QAction::triggered, this, [this] { editHighlight(); });

    auto *rotate = new QToolButton(bar);
    rotate->setObjectName(QStringLiteral("RotateB"));
    rotate->setText(QStringLiteral("Text Rotation"));
    rotate->setPopupMode(QToolButton::InstantPopup);
    auto *rotations = new QMenu(rotate);
    for (int angle : {0, 45, 90, 180, 270})
        rotations->addAction(QString::number(angle) + QChar(0x00B0), this, [this, angle] {
            FormatInput in;
            in.value = angle;
            applyFormat(kRotation, in);
        });
    rotate->setMenu(rotations);
    bar->addWidget(rotate);

    toggles(kHAlign, true);
    toggles(kVAlign, true);
}

void FormatBars::buildFrameBar(QToolBar *bar)
{
    const auto button = [this, bar](const char *name, const char *key, int tag, bool checkable) {
        QAction *a = bar->addAction(resourceText(key));
        a->setProperty("pgxTextKey", QByteArray(key));
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(checkable);
        connect(a, &QAction::triggered, this, [this, tag](bool on) {
            FormatInput in;
            in.on = on;
            applyFormat(tag, in);
        });
        return a;
    };
    for (const Toggle &t : kFrameLines)
        button(t.name, t.key, t.tag, true);
    button("FrameAllB", "2342", kFrameAll, false);
    button("FrameNoB", "2343", kFrameNone, false);
    button("ShadowB", "2344", kShadow, true);

    const auto colour = [this, bar](const char *name, const char *key, int tag,
                                    const char *property) {
        QAction *a = bar->addAction(resourceText(key));
        a->setProperty("pgxTextKey", QByteArray(key));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, tag, property] {
            // Preset to the first selected object's colour.
            QObject *first = m_window.model().selection().value(0);
            QColor current = Qt::white;
            if (tag == kFrameColor) {
                if (auto *frame = qobject_cast<TpgxFrame *>(publishedObject(first, "Frame")))
                    current = toQColor(frame->color());
            } else if (first && first->metaObject()->indexOfProperty(property) >= 0) {
                current = toQColor(TColor(first->property(property).toInt()));
            }
            const std::optional<TColor> picked = editordialogs::chooseColor(fromQColor(current));
            if (!picked)
                return;
            FormatInput in;
            in.color = *picked;
            applyFormat(tag, in);
        });
    };
    colour("FillColorB", "2345", kFillColor, "Color");
    colour("FrameColorB", "2346", kFrameColor, nullptr);

    auto *styleButton = new QToolButton(bar);
    styleButton->setObjectName(QStringLiteral("FrameStyleB"));
    styleButton->setText(resourceText("2347"));
    styleButton->setPopupMode(QToolButton::InstantPopup);
    auto *styles = new QMenu(styleButton);
    const char *const styleNames[] = {"Solid", "Dash", "Dot", "Dash Dot", "Dash Dot Dot", "Double"};
    for (int i = 0; i < 6; ++i)
        styles->addAction(QString::fromLatin1(styleNames[i]), this, [this, i] {
            FormatInput in;
            in.value = i;
            applyFormat(kFrameStyle, in);
        });
    styleButton->setMenu(styles);
    bar->addWidget(styleButton);

    auto *width = new QComboBox(bar);
    width->setObjectName(QStringLiteral("FrameWidthCB"));
    width->setToolTip(resourceText("2348"));
    width->setEditable(true);
    width->setInsertPolicy(QComboBox::NoInsert);
    width->addItems({"0,1", "0,5", "1", "1,5", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    width->setCurrentIndex(-1);
    const auto apply = [this, width] {
        FormatInput in;
        in.text = width->currentText();
        applyFormat(kFrameWidth, in);
    };
    connect(width->lineEdit(), &QLineEdit::returnPressed, this, apply);
    connect(width, &QComboBox::activated, this, apply);
    bar->addWidget(width);
}

void FormatBars::buildAlignBar(QToolBar *bar)
{
    for (int i = 0; i < kAlignKindCount; ++i) {
        QAction *a = bar->addAction(resourceText(kAlignButtons[i].second));
        a->setProperty("pgxTextKey", QByteArray(kAlignButtons[i].second));
        a->setObjectName(QString::fromLatin1(kAlignButtons[i].first));
        connect(a, &QAction::triggered, this, [this, kind = AlignKind(i)] {
            if (!m_window.currentPage())
                return;
            const double scale
                = m_window.workspace()->scale() > 0 ? m_window.workspace()->scale() : 1;
            const DesignerModel::ModifiedBy by(m_window.model(), m_view);
            align(m_window.model(), kind,
                  QSizeF(m_window.workspace()->width() / scale,
                         m_window.workspace()->height() / scale));
            m_window.workspace()->update();
        });
    }
}

void FormatBars::updateBars(bool readState)
{
    const QList<TpgxComponent *> selection = m_window.model().selection();
    QObject *first = m_window.currentPage() ? selection.value(0) : nullptr;
    const bool several = selection.size() > 1;
    const bool text = qobject_cast<TpgxCustomMemoView *>(first);
    auto *frame = qobject_cast<TpgxFrame *>(publishedObject(first, "Frame"));
    auto *font = qobject_cast<TpgxFont *>(publishedObject(first, "Font"));
    const bool frameLines
        = frame && !qobject_cast<TpgxLineView *>(first) && !qobject_cast<TpgxShapeView *>(first);
    const bool fill = first && first->metaObject()->indexOfProperty("Color") >= 0;
    const auto enable = [this](const char *name, bool on) {
        if (auto *a = m_view->findChild<QAction *>(QString::fromLatin1(name)))
            a->setEnabled(on);
        else if (auto *w = m_view->findChild<QWidget *>(QString::fromLatin1(name)))
            w->setEnabled(on);
    };
    for (const char *name :
         {"FontNameCB", "FontSizeCB", "BoldB", "ItalicB", "UnderlineB", "FontColorB", "FontB"})
        enable(name, font || (several && m_window.currentPage()));
    for (const Toggle &t : kHAlign)
        enable(t.name, text);
    for (const Toggle &t : kVAlign)
        enable(t.name, text);
    enable("StyleCB", text);
    enable("HighlightB", text);
    enable("RotateB", text);
    for (const Toggle &t : kFrameLines)
        enable(t.name, frameLines);
    for (const char *name : {"FrameAllB", "FrameNoB", "ShadowB"})
        enable(name, frameLines);
    for (const char *name : {"FrameColorB", "FrameStyleB", "FrameWidthCB"})
        enable(name, frame != nullptr);
    enable("FillColorB", fill);
    const int objects = int(m_window.model().selectedObjects().size());
    for (int i = 0; i < kAlignKindCount; ++i)
        enable(kAlignButtons[i].first,
               m_window.currentPage() && objects >= alignMinimum(AlignKind(i)));

    if (!readState)
        return;
    // One object: its state; none or several: every toggle released.
    const bool one = selection.size() == 1 && m_window.currentPage();
    const auto check = [this](const char *name, bool on) {
        if (auto *a = m_view->findChild<QAction *>(QString::fromLatin1(name)))
            a->setChecked(on);
    };
    const auto boxText = [this](const char *name, const QString &value) {
        if (auto *box = m_view->findChild<QComboBox *>(QString::fromLatin1(name)))
            box->setCurrentText(value);
    };
    const auto *memo = qobject_cast<TpgxCustomMemoView *>(first);
    check("BoldB", one && font && font->style().testFlag(TpgxFont::fsBold));
    check("ItalicB", one && font && font->style().testFlag(TpgxFont::fsItalic));
    check("UnderlineB", one && font && font->style().testFlag(TpgxFont::fsUnderline));
    boxText("FontNameCB", one && font ? font->name() : QString());
    boxText("FontSizeCB", one && font ? QString::number(font->size()) : QString());
    const TpgxCustomMemoView::TpgxHAlign h[]
        = {TpgxCustomMemoView::haLeft, TpgxCustomMemoView::haCenter, TpgxCustomMemoView::haRight,
           TpgxCustomMemoView::haBlock};
    for (int i = 0; i < 4; ++i)
        check(kHAlign[i].name, one && memo && memo->hAlign() == h[i]);
    const TpgxCustomMemoView::TpgxVAlign v[]
        = {TpgxCustomMemoView::vaTop, TpgxCustomMemoView::vaCenter, TpgxCustomMemoView::vaBottom};
    for (int i = 0; i < 3; ++i)
        check(kVAlign[i].name, one && memo && memo->vAlign() == v[i]);
    const TpgxFrame::TpgxFrameType lines[]
        = {TpgxFrame::ftTop, TpgxFrame::ftBottom, TpgxFrame::ftLeft, TpgxFrame::ftRight};
    for (int i = 0; i < 4; ++i)
        check(kFrameLines[i].name, one && frame && frame->typ().testFlag(lines[i]));
    check("ShadowB", one && frame && frame->dropShadow());
    boxText("FrameWidthCB",
            one && frame
                ? QString::number(frame->width()).replace(QLatin1Char('.'), QLatin1Char(','))
                : QString());
    if (auto *style = m_view->findChild<QComboBox *>(QStringLiteral("StyleCB"))) {
        style->clear();
        style->addItem(QStringLiteral("No style"));
        for (int i = 0; i < m_window.report().styles()->count(); ++i)
            style->addItem(m_window.report().styles()->items(i)->name());
        const int at = one && memo && !memo->style().isEmpty() ? style->findText(memo->style()) : 0;
        style->setCurrentIndex(std::max(at, 0));
    }
}

}   // namespace pgx::designer
