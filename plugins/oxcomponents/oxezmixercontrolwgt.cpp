#include "oxezmixercontrolwgt.h"

#include "oxezmixercontrol.h"

#include <QBitmap>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QPainter>

OxEzMixerControlWgt::OxEzMixerControlWgt(QWidget* page, OxEzMixerControl* control)
    : OxEzMixerDragWgt(page), m_control(control)
{
    setObjectName(QStringLiteral("ShapeMixerControl"));
    const QImage image = control->getImage();
    setFixedSize(image.size());
    moveCentreTo(control->getPosition());
    // Only the thumbnail's opaque pixels show and take the mouse.
    if (!image.isNull() && image.hasAlphaChannel()) {
        QImage mask = image.createAlphaMask(Qt::ThresholdDither);
        mask.invertPixels();
        setMask(QBitmap::fromImage(mask, Qt::ThresholdDither));
    }
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

void OxEzMixerControlWgt::remove()
{
    if (m_control)
        m_control->removeFromMixer();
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
