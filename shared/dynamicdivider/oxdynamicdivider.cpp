#include "oxdynamicdivider.h"

#include <QLayout>
#include <QResizeEvent>
#include <QStyle>

namespace {

// The room a child needs: the largest of its hint, its set minimum and its
// layout's minimum; nothing for a missing child.
QSize dividerChildMinimum(const QWidget* child)
{
    if (!child)
        return QSize(0, 0);
    QSize size = child->minimumSizeHint().expandedTo(child->minimumSize()).expandedTo(QSize(0, 0));
    if (child->layout())
        size = size.expandedTo(child->layout()->minimumSize());
    return size;
}

// The core bar names its orientation after the way the two sides sit (an
// upright bar is Qt::Horizontal); the divider names it after the bar's line.
Qt::Orientation dividerBarOrientation(Qt::Orientation orientation)
{
    return orientation == Qt::Vertical ? Qt::Horizontal : Qt::Vertical;
}

} // namespace

OxDynamicDivider::OxDynamicDivider(QWidget* first, QWidget* second, QWidget* parent, Qt::Orientation orientation,
                                   const QString& name, OxDividerBar::BarStyle style)
    : QWidget(parent), m_first(first), m_second(second)
{
    m_margin = m_spacing = this->style()->pixelMetric(QStyle::PM_CustomBase);
    setObjectName(name);
    if (m_first)
        m_first->setParent(this);
    m_bar = new OxDividerBar(this, dividerBarOrientation(orientation), name, style);
    if (m_second)
        m_second->setParent(this);
    connect(m_bar, &OxDividerBar::toggleBarActivated, this, &OxDynamicDivider::toggleWidget);
    // The bar reports where it was dragged to; the split moves by the distance.
    connect(m_bar, &OxDividerBar::moved, this,
            [this](int position) { moveDivider(position - (isSideBySide() ? m_bar->x() : m_bar->y())); });
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(minimumSizeHint());
}

OxDynamicDivider::OxDynamicDivider(QWidget* first, QWidget* second, QWidget* parent, Qt::Orientation orientation,
                                   const QString& name)
    : OxDynamicDivider(first, second, parent, orientation, name, OxDividerBar::SunkenBar)
{
}

void OxDynamicDivider::setToggleOptions(bool enableToggle, bool toggleSecond)
{
    m_bar->enableToggleBar(enableToggle);
    m_toggleSecond = toggleSecond;
}

void OxDynamicDivider::setResizeMode(int mode)
{
    m_resizeMode = mode;
}

void OxDynamicDivider::setMargin(int margin)
{
    m_margin = margin;
}

bool OxDynamicDivider::isSideBySide() const
{
    return m_bar->getOrientation() == Qt::Horizontal;
}

int OxDynamicDivider::along(const QSize& size) const
{
    return isSideBySide() ? size.width() : size.height();
}

int OxDynamicDivider::across(const QSize& size) const
{
    return isSideBySide() ? size.height() : size.width();
}

QRect OxDynamicDivider::placed(int alongPos, int acrossPos, int alongLength, int acrossLength) const
{
    return isSideBySide() ? QRect(alongPos, acrossPos, alongLength, acrossLength)
                          : QRect(acrossPos, alongPos, acrossLength, alongLength);
}

QSize OxDynamicDivider::minimumSizeHint() const
{
    int length = along(m_bar->size()) + 2 * m_margin;
    int breadth = 0;
    for (const QWidget* child : {m_first, m_second}) {
        if (!child)
            continue;
        const QSize minimum = dividerChildMinimum(child);
        length += m_spacing + along(minimum);
        breadth = qMax(breadth, across(minimum));
    }
    breadth += 2 * m_margin;
    return isSideBySide() ? QSize(length, breadth) : QSize(breadth, length);
}

void OxDynamicDivider::clampDividerPosition()
{
    const double length = along(size());
    if (length <= 0)
        return;
    const double barLength = along(m_bar->size());
    const double low = (m_margin + m_spacing + along(dividerChildMinimum(m_first))) / length;
    const double high = (length - barLength - m_margin - m_spacing - along(dividerChildMinimum(m_second))) / length;
    m_position = high < low ? (low + high) / 2 : qBound(low, m_position, high);
}

void OxDynamicDivider::updateLayout()
{
    const int length = along(size());
    // Nothing to divide before the divider has a length.
    if (length <= 0)
        return;
    clampDividerPosition();
    if (!m_first || !m_second)
        return;
    const int breadth = across(size());
    const int m = m_margin;
    const int bar = along(m_bar->size());
    // Side by side, the children lose two more margins, across as along.
    const int extra = isSideBySide() ? 2 * m : 0;
    const int childBreadth = breadth - 2 * m - extra;
    const int collapsedLength = length - 2 * m - bar - extra;
    if (m_toggled && m_toggleSecond) {
        m_first->setGeometry(placed(m, m, collapsedLength, childBreadth));
        m_bar->setGeometry(placed(length - bar, 0, bar, breadth));
    } else if (m_toggled) {
        m_bar->setGeometry(placed(0, 0, bar, breadth));
        m_second->setGeometry(placed(m + bar, m, collapsedLength, childBreadth));
    } else {
        const int p = int(length * m_position);
        m_first->setGeometry(placed(m, m, p - m_spacing - m, childBreadth));
        m_bar->setGeometry(placed(p, 0, bar, breadth));
        m_second->setGeometry(placed(p + bar + m_spacing, m, length - m - p - bar - extra, childBreadth));
    }
}

void OxDynamicDivider::resizeEvent(QResizeEvent* event)
{
    const QSize hint = minimumSizeHint();
    setMinimumSize(hint);
    const double newLength = along(event->size().expandedTo(hint));
    const double oldLength = along(event->oldSize());
    if (newLength > 0) {
        if (m_resizeMode == 0)
            m_position = (newLength - (oldLength - oldLength * m_position)) / newLength;
        else if (m_resizeMode == 1)
            m_position = oldLength * m_position / newLength;
    }
    updateLayout();
}

void OxDynamicDivider::moveDivider(int distance)
{
    const double length = along(size());
    if (m_toggled || length <= 0)
        return;
    m_position += distance / length;
    updateLayout();
}

void OxDynamicDivider::toggleWidget()
{
    if (!m_bar->isToggleBarEnabled() || !m_first || !m_second)
        return;
    QWidget* target = m_toggleSecond ? m_second : m_first;
    target->setVisible(target->isHidden());
    m_toggled = !m_toggled;
    updateLayout();
}
