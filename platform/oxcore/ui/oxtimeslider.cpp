/*
 * Paints key marks along the lower edge of an ordinary horizontal slider, placed by the same
 * geometry the style uses for the handle.
 */
#include "oxtimeslider.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

OxTimeSlider::OxTimeSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setObjectName(QStringLiteral("OxTimeSlider"));
    setPageStep(10);
}

void OxTimeSlider::setKeyFrames(const QVector<int>& frames)
{
    // Spares a repaint when the marks are unchanged; the same frames in another order count as a
    // change.
    if (frames == m_keyFrames)
        return;
    m_keyFrames = frames;
    update();
}

void OxTimeSlider::paintEvent(QPaintEvent* event)
{
    // The slider is painted first so that the marks lie on top.
    QSlider::paintEvent(event);
    if (m_keyFrames.isEmpty())
        return;
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    // Positions are those of the handle's centre, so a mark sits under the handle at its frame.
    const int span = groove.width() - handle.width();
    const int left = groove.left() + handle.width() / 2;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    // With range 0 to 100, a groove 210 wide and a handle 10 wide, the span is 200 and frame 50 is
    // marked 100 pixels right of the first position.
    for (int frame : m_keyFrames) {
        if (frame < minimum() || frame > maximum())
            continue;
        const int x = left + QStyle::sliderPositionFromValue(minimum(), maximum(), frame, span);
        painter.drawLine(x, rect().bottom() - 5, x, rect().bottom());
    }
}
