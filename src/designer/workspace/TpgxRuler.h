#pragma once

#include <QtCore/QPoint>
#include <QtWidgets/QWidget>

// A ruler along the top or the left of the page workspace, in the
// designer's units at its zoom. Offset is the ruler's pixel where report 0
// (the printable area's corner) lies, Start the pixels at its beginning
// left blank (the corner where the two rulers meet); Position and Size are
// the current rectangle's extent along the ruler in report units, marked
// by a 13-pixel stroke at each end (one when Size is 0).
//
// Pressing on the ruler and dragging makes a guide: the ruler reports
// where the pointer is, on the screen, and the workspace decides where, or
// whether, the guide lands.
class TpgxRuler : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Offset READ offset WRITE setOffset)
    Q_PROPERTY(double Scale READ scale WRITE setScale)
    Q_PROPERTY(int Start READ start WRITE setStart)
    Q_PROPERTY(TpgxRulerUnits Units READ units WRITE setUnits)
    Q_PROPERTY(double Position READ position WRITE setPosition)
    Q_PROPERTY(double Size READ size WRITE setSize)

public:
    enum TpgxRulerUnits { ruCM, ruInches, ruPixels, ruChars };
    Q_ENUM(TpgxRulerUnits)

    // The thickness the designer gives each ruler.
    static constexpr int kHorizontalHeight = 22;
    static constexpr int kVerticalWidth = 21;
    static constexpr int kPositionStroke = 13;

    explicit TpgxRuler(Qt::Orientation orientation = Qt::Horizontal, QWidget *parent = nullptr);

    Qt::Orientation orientation() const { return m_orientation; }
    void setOrientation(Qt::Orientation orientation);
    int offset() const { return m_offset; }
    void setOffset(int offset);
    double scale() const { return m_scale; }
    void setScale(double scale);
    int start() const { return m_start; }
    void setStart(int start);
    TpgxRulerUnits units() const { return m_units; }
    void setUnits(TpgxRulerUnits units);
    double position() const { return m_position; }
    void setPosition(double position);
    double size() const { return m_size; }
    void setSize(double size);

    bool isDraggingGuide() const { return m_dragging; }
    // The ruler's pixel of a position in report units.
    int pixelOf(double position) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void guideDragged(QPoint globalPos);
    void guideDropped(QPoint globalPos);
    void guideCancelled();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    // Escape, wherever the focus is, while a guide is being dragged.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void endDrag();
    void paintMark(QPainter &painter, int pixel, int length) const;
    void paintLabel(QPainter &painter, int pixel, const QString &label) const;

    Qt::Orientation m_orientation;
    int m_offset = 0;
    double m_scale = 1;
    int m_start = 0;
    TpgxRulerUnits m_units = ruCM;
    double m_position = 0;
    double m_size = 0;
    bool m_dragging = false;
};
