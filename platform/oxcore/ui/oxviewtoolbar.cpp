/*
 * Splits the bar into two rows of widgets with a stretch between them that takes the free width
 * and keeps them at opposite ends.
 */
#include "oxviewtoolbar.h"

#include "oxstyle.h"

#include <QHBoxLayout>

OxViewToolBar::OxViewToolBar(QWidget* parent) : QWidget(parent), m_left(new QHBoxLayout), m_right(new QHBoxLayout)
{
    const int margin = OxStyle::customMetric(OxStyle::MarginMetric);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(margin);
    m_left->setSpacing(margin);
    m_right->setSpacing(margin);
    layout->addLayout(m_left);
    layout->addStretch(1);
    layout->addLayout(m_right);
}

// Right-hand widgets also run in call order, so the last one added ends up outermost.
void OxViewToolBar::addWidget(QWidget* widget, LayoutSide side)
{
    if (!widget)
        return;
    (side == Left ? m_left : m_right)->addWidget(widget);
}
