/*
 * Shows a control's image as a draggable widget and writes its place back. The constructor takes
 * size, place and mask from the control once, while painting reads the image afresh. The control
 * is held weakly, so the methods that use it later check it first.
 */
#include "oxezmixercontrolwgt.h"

#include "oxezmixercontrol.h"

#include <QBitmap>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QPainter>

OxEzMixerControlWgt::OxEzMixerControlWgt(QWidget* page, OxEzMixerControl* control) : OxEzMixerDragWgt(page), m_control(control)
{
    setObjectName(QStringLiteral("ShapeMixerControl"));
    const QImage image = control->getImage();
    setFixedSize(image.size());
    // Needs the size fixed first: an 85 x 85 image centred on (105, 42) gets its top-left at (63,
    // 0).
    moveCentreTo(control->getPosition());
    // Only the thumbnail's opaque pixels show and take the mouse.
    // The alpha channel as grey, inverted: opaque pixels turn dark and so
    // become the set bits of the mask.
    if (!image.isNull() && image.hasAlphaChannel()) {
        const QImage alpha = image.convertToFormat(QImage::Format_Alpha8);
        QImage grey =
            QImage(alpha.constBits(), alpha.width(), alpha.height(), alpha.bytesPerLine(), QImage::Format_Grayscale8).copy();
        grey.invertPixels();
        setMask(QBitmap::fromImage(grey, Qt::ThresholdDither));
    }
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

void OxEzMixerControlWgt::remove()
{
    if (m_control)
        m_control->removeFromMixer();
    // Deferred because the call comes from a menu that contextMenuEvent() is still running as a
    // child of this widget.
    deleteLater();
}

void OxEzMixerControlWgt::draggedTo(const QPoint& centre)
{
    if (m_control)
        m_control->setPosition(centre.x(), centre.y());
}

void OxEzMixerControlWgt::paintEvent(QPaintEvent*)
{
    if (!m_control)
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_control->getImage());
}

void OxEzMixerControlWgt::contextMenuEvent(QContextMenuEvent*)
{
    QMenu menu(this);
    connect(menu.addAction(tr("Delete")), &QAction::triggered, this, &OxEzMixerControlWgt::remove);
    menu.exec(QCursor::pos());
}
