#include "luimagewgt.h"

#include <QPaintEvent>
#include <QPainter>

LuImageWgt::LuImageWgt(QWidget* parent, const QString& name) : QLabel(parent)
{
    setObjectName(name);
}

void LuImageWgt::paintEvent(QPaintEvent* event)
{
    // Composed in a buffer of the exposed area; beyond the picture the
    // widget's background shows.
    const QRect exposed = event->rect();
    QImage buffer(exposed.size(), QImage::Format_RGB32);
    buffer.fill(palette().color(backgroundRole()));
    const QRect source(exposed.topLeft(), m_image.rect().bottomRight());
    if (source.isValid()) {
        QPainter bufferPainter(&buffer);
        bufferPainter.drawImage(QPoint(0, 0), m_image, source);
    }
    QPainter painter(this);
    painter.drawImage(exposed.topLeft(), buffer);
}
