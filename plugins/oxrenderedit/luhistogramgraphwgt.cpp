/*
 * Draws the attached histogram as vertical lines, mapping each column to a position in 0..1 and
 * reading the bin there. Ownership travels with the pointer: the flag given to setHistogram
 * decides whether replacing it or destroying the widget deletes it.
 */
#include "luhistogramgraphwgt.h"

#include "luhistogram.h"

#include <QPainter>

#include <algorithm>

LuHistogramGraphWgt::LuHistogramGraphWgt(QWidget* parent, const QString& name, Qt::WindowFlags flags) : QFrame(parent, flags)
{
    setObjectName(name);
}

LuHistogramGraphWgt::~LuHistogramGraphWgt()
{
    clearHistogram();
}

void LuHistogramGraphWgt::setHistogram(LuHistogram* histogram, bool owns)
{
    clearHistogram();
    m_histogram = histogram;
    m_ownsHistogram = owns;
}

void LuHistogramGraphWgt::clearHistogram()
{
    if (m_ownsHistogram)
        delete m_histogram;
    m_histogram = nullptr;
    m_ownsHistogram = false;
}

void LuHistogramGraphWgt::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setBackground(Qt::white);
    painter.setPen(Qt::black);
    // Relies on the cached maximum, so bins filled without a later computeStats still show the
    // text.
    if (!m_histogram || m_histogram->maxValue() < 1.0f || m_histogram->binCount() < 1) {
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("No Image"));
        return;
    }
    const int w = contentsRect().width();
    const int h = contentsRect().height();
    for (int i = 0; i < w; ++i) {
        const float t = w > 1 ? float(i) / float(w - 1) : 0.0f;
        const float v = m_logScale ? m_histogram->logValueAtPos(t) : m_histogram->normValueAtPos(t);
        // Clamped so that no value can turn into an undefined bar height.
        const float bar = std::clamp(v, 0.0f, 1.0f);
        // The top 20 pixels stay free: with h = 120, a value of 0.5 ends at y = 70 and a value of
        // 1 at y = 20.
        painter.drawLine(i, h, i, int(float(h) - bar * float(h - 20)));
    }
}
