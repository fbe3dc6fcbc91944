/*
 * Computes the rectangles of a one-row slider: label at the left, value text at the right, track
 * in what remains. calcSliderRect() takes its deductions from calcLabelRect() and
 * getValueTextWidth(), so the track follows when either changes width.
 */
#include "oxezcompressedslider.h"

#include <QStyle>

OxEzCompressedSlider::OxEzCompressedSlider(QWidget* parent, const QString& name) : OxFloatSlider(parent, name) {}

int OxEzCompressedSlider::metric(int offset) const
{
    return style()->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + offset), nullptr, this);
}

int OxEzCompressedSlider::getValueTextWidth() const
{
    return fontMetrics().boundingRect(QStringLiteral("000.0%")).width();
}

void OxEzCompressedSlider::setLabel(const QString& label)
{
    OxSlider::setLabel(label);
    updateRect();
}

QSize OxEzCompressedSlider::calcMinSize() const
{
    const int m9 = metric(9);
    // The label and text boxes are metric(9) high and the track is as high as the style's slider
    // thickness, so the larger of the two sets the height.
    return QSize(3 * m9, qMax(style()->pixelMetric(QStyle::PM_SliderThickness, nullptr, this), m9));
}

QRect OxEzCompressedSlider::calcLabelRect() const
{
    const QRect r = rect();
    const int width = m_labelWidth >= 1 ? m_labelWidth : fontMetrics().boundingRect(getLabel()).width();
    return QRect(r.left(), r.top(), width, metric(9));
}

QRect OxEzCompressedSlider::calcSliderRect() const
{
    const QRect r = rect();
    int left = r.left();
    int width = r.width();
    // In a width of 200 with a label of 50, a gap of 4 and a text of 40, the track starts at 54
    // and is 102 wide.
    if (showingLabel()) {
        const int shift = calcLabelRect().width() + metric(0);
        left += shift;
        width -= shift;
    }
    if (isTextVisible())
        width -= getValueTextWidth() + metric(0);
    return QRect(left, r.top(), width, style()->pixelMetric(QStyle::PM_SliderThickness, nullptr, this));
}

QRect OxEzCompressedSlider::calcTextRect() const
{
    const QRect r = rect();
    const int vw = getValueTextWidth();
    return QRect(r.right() - vw, r.top(), vw, metric(9));
}

QRect OxEzCompressedSlider::calcEditRect() const
{
    return calcTextRect();
}
