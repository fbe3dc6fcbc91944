/*
 * Turns horizontal mouse travel into width changes of the parent widget, using global positions
 * because the handle itself shifts as the frame grows.
 */
#include "oxbrickresizebutton.h"

#include "oxstyle.h"

#include <QMouseEvent>

OxBrickResizeButton::OxBrickResizeButton(QWidget* parent) : OxStyledButton(parent, QStringLiteral("ResizeButton"))
{
    fitToStyle();
}

OxBrickResizeButton::~OxBrickResizeButton() = default;

void OxBrickResizeButton::fitToStyle()
{
    // Half the style's row height, rounded down: a row of 21 gives a side of 10.
    const int side = style()->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + OxStyle::RowHeightMetric)) / 2;
    setFixedSize(side, side);
}

void OxBrickResizeButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::StyleChange)
        fitToStyle();
    OxStyledButton::changeEvent(event);
}

void OxBrickResizeButton::mouseMoveEvent(QMouseEvent* event)
{
    const int x = event->globalPos().x();
    if (m_rearm) {
        m_lastX = x;
        m_rearm = false;
        return;
    }
    // Moving from x 300 to 312 widens the frame by 12.
    if (QWidget* frame = parentWidget())
        frame->resize(frame->width() + x - m_lastX, frame->height());
    m_lastX = x;
}

void OxBrickResizeButton::mouseReleaseEvent(QMouseEvent* event)
{
    // The next drag must not measure from this one's last position.
    m_rearm = true;
    OxStyledButton::mouseReleaseEvent(event);
}
