#include "designer/dialogs/DialogWidgets.h"
#include "designer/dialogs/EditorDialogForms.h"
#include "designer/dialogs/EditorDialogTexts.h"
#include "designer/dialogs/EditorDialogs.h"
#include "designer/dialogs/FrameEditing.h"

#include "report/views/FramePainter.h"

#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace pgx::designer {

// The frame as a view draws it, on a white square.
class FrameSample : public QWidget
{
public:
    FrameSample(const FrameEditing &editing, QWidget *parent) : QWidget(parent), m_editing(editing)
    {
        setObjectName(QStringLiteral("SamplePB"));
        setMinimumSize(110, 110);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        const TpgxFrame &frame = m_editing.frame();
        const QRect inner = rect().adjusted(20, 20, -20, -20);
        painter.fillRect(inner, Qt::white);
        // Grey corner marks show where the sides are while none is drawn.
        painter.setPen(QColor(0x808080));
        for (const QPoint corner :
             {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()}) {
            painter.drawLine(corner - QPoint(4, 0), corner + QPoint(4, 0));
            painter.drawLine(corner - QPoint(0, 4), corner + QPoint(0, 4));
        }
        const views::DeviceBox box = views::deviceBox(QRectF(inner), 1, 1, 0, 0,
                                                      frame.dropShadow() ? frame.shadowWidth() : 0);
        views::paintFrame(&painter, views::planFrame(frame, frame.typ(), box, 1, 1, kClWhite));
    }

private:
    const FrameEditing &m_editing;
};

namespace {

constexpr TpgxFrame::TpgxFrameType kSides[4]
    = {TpgxFrame::ftLeft, TpgxFrame::ftTop, TpgxFrame::ftRight, TpgxFrame::ftBottom};
constexpr const char *kSideKeys[4] = {"edLeft", "edTop", "edRight", "edBottom"};
constexpr const char *kSideNames[4] = {"LeftCB", "TopCB", "RightCB", "BottomCB"};

QColor swatchColor(TColor color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

}   // namespace

FrameEditorDialog::FrameEditorDialog(FrameEditing &editing, QWidget *parent)
    : QDialog(parent), m_editing(editing)
{
    setObjectName(QStringLiteral("FrameEditorForm"));
    setWindowTitle(dialogText("edFrame"));
    auto *column = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    column->addLayout(top);

    auto *sides = new QGroupBox(dialogText("edSides"), this);
    auto *sidesColumn = new QVBoxLayout(sides);
    for (int i = 0; i < 4; ++i) {
        m_sides[i] = new QCheckBox(dialogText(kSideKeys[i]), sides);
        m_sides[i]->setObjectName(QString::fromLatin1(kSideNames[i]));
        sidesColumn->addWidget(m_sides[i]);
        connect(m_sides[i], &QCheckBox::toggled, this, [this, i](bool on) {
            m_editing.setSide(kSides[i], on);
            refresh();
        });
    }
    auto *all = new QPushButton(dialogText("edAllLines"), sides);
    all->setObjectName(QStringLiteral("AllB"));
    auto *none = new QPushButton(dialogText("edNoLines"), sides);
    none->setObjectName(QStringLiteral("NoneB"));
    connect(all, &QPushButton::clicked, this, [this] {
        m_editing.setAllSides(true);
        refresh();
    });
    connect(none, &QPushButton::clicked, this, [this] {
        m_editing.setAllSides(false);
        refresh();
    });
    sidesColumn->addWidget(all);
    sidesColumn->addWidget(none);
    top->addWidget(sides);
    m_sample = new FrameSample(m_editing, this);
    top->addWidget(m_sample, 1);

    auto *settings = new QGroupBox(dialogText("edLineSettings"), this);
    auto *form = new QFormLayout(settings);
    m_lines = new QComboBox(settings);
    m_lines->setObjectName(QStringLiteral("LinesCB"));
    m_lines->addItem(dialogText("edAll"));
    for (const char *key : kSideKeys)
        m_lines->addItem(dialogText(key));
    form->addRow(m_lines);
    m_style = new QComboBox(settings);
    m_style->setObjectName(QStringLiteral("StyleCB"));
    for (const char *name : {"fsSolid", "fsDash", "fsDot", "fsDashDot", "fsDashDotDot", "fsDouble"})
        m_style->addItem(QString::fromLatin1(name));
    form->addRow(dialogText("edStyle"), m_style);
    m_color = new QPushButton(dialogText("edColor"), settings);
    m_color->setObjectName(QStringLiteral("ColorB"));
    form->addRow(m_color);
    m_width = new QLineEdit(settings);
    m_width->setObjectName(QStringLiteral("WidthE"));
    form->addRow(dialogText("edWidth"), m_width);
    column->addWidget(settings);

    auto *shadowRow = new QHBoxLayout;
    m_shadow = new QCheckBox(dialogText("edShadow"), this);
    m_shadow->setObjectName(QStringLiteral("ShadowCB"));
    m_shadowWidth = new QLineEdit(this);
    m_shadowWidth->setObjectName(QStringLiteral("ShadowWidthE"));
    shadowRow->addWidget(m_shadow);
    shadowRow->addWidget(m_shadowWidth);
    column->addLayout(shadowRow);

    m_buttons = dialogwidgets::okCancel(this);
    column->addWidget(m_buttons);

    const auto lines = [this] { return FrameEditing::Lines(m_lines->currentIndex()); };
    connect(m_lines, &QComboBox::currentIndexChanged, this, [this] {
        m_widthReadable = true;   // the box shows the other lines' width
        refresh();
    });
    connect(m_style, &QComboBox::activated, this, [this, lines](int index) {
        m_editing.setStyle(lines(), TpgxFrameLine::TpgxFrameStyle(index));
        refresh();
    });
    connect(m_color, &QPushButton::clicked, this, [this, lines] {
        if (const std::optional<TColor> color
            = editordialogs::chooseColor(m_editing.color(lines()))) {
            m_editing.setColor(lines(), *color);
            refresh();
        }
    });
    connect(m_width, &QLineEdit::textEdited, this, [this, lines](const QString &text) {
        m_widthReadable = m_editing.setWidthText(lines(), text);
        refresh(m_width);
    });
    connect(m_shadow, &QCheckBox::toggled, this, [this](bool on) {
        m_editing.setDropShadow(on);
        refresh();
    });
    connect(m_shadowWidth, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_shadowReadable = m_editing.setShadowWidthText(text);
        refresh(m_shadowWidth);
    });
    refresh();
}

void FrameEditorDialog::refresh(QWidget *typing)
{
    const auto lines = FrameEditing::Lines(m_lines->currentIndex());
    for (int i = 0; i < 4; ++i) {
        const QSignalBlocker block(m_sides[i]);
        m_sides[i]->setChecked(m_editing.hasSide(kSides[i]));
    }
    m_style->setCurrentIndex(int(m_editing.style(lines)));
    QPixmap swatch(12, 12);
    swatch.fill(swatchColor(m_editing.color(lines)));
    m_color->setIcon(swatch);
    if (typing != m_width)
        m_width->setText(m_editing.widthText(lines));
    {
        const QSignalBlocker block(m_shadow);
        m_shadow->setChecked(m_editing.dropShadow());
    }
    m_shadowWidth->setEnabled(m_editing.dropShadow());
    if (typing != m_shadowWidth)
        m_shadowWidth->setText(m_editing.shadowWidthText());
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(m_widthReadable && m_shadowReadable);
    m_sample->update();
}

}   // namespace pgx::designer
