/*
 * Turns mouse input on the bar into either a move of the parent widget or a close request. The
 * press notes which area was hit, the first move after it takes the grab offset, later moves shift
 * the target, and a release asks to close if no drag began. Both areas are recomputed on each
 * resize.
 */
#include "oxbricktitlebar.h"

#include "oxstyle.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

namespace {
const int kTitleBarMetric = QStyle::PM_CustomBase + OxStyle::TitleBarMetric;
// The closest a dragged frame comes to its parent's top-left corner.
const int kDragMargin = 10;
} // namespace

struct OxBrickTitleBar::Data {
    QWidget* target = nullptr;
    bool pressed = false;
    bool dragging = false;
    bool inDragArea = false;
    QRect bar;
    QRect closeBox;
    QPoint grabOffset;
};

OxBrickTitleBar::OxBrickTitleBar(QWidget* parent, const QString& name) : QWidget(parent), d(new Data)
{
    setObjectName(name);
    d->target = parent;
    setFixedHeight(style()->pixelMetric(QStyle::PixelMetric(kTitleBarMetric)));
    // Without tracking, the cursor would not change until a button is held.
    setMouseTracking(true);
}

OxBrickTitleBar::~OxBrickTitleBar() = default;

void OxBrickTitleBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::StyleChange)
        setFixedHeight(style()->pixelMetric(QStyle::PixelMetric(kTitleBarMetric)));
    QWidget::changeEvent(event);
}

void OxBrickTitleBar::resizeEvent(QResizeEvent* event)
{
    d->bar = QRect(0, 0, width(), height());
    const int side = style()->pixelMetric(QStyle::PixelMetric(kTitleBarMetric));
    // At a width of 200 and a metric of 20 the box covers x 180 to 199.
    d->closeBox = QRect(width() - side, 0, side, height());
    QWidget::resizeEvent(event);
}

void OxBrickTitleBar::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    option.rect = rect();
    QPainter painter(this);
    style()->drawControl(QStyle::ControlElement(QStyle::CE_CustomBase + OxStyle::BrickTitleBarControl), &option, &painter, this);
}

void OxBrickTitleBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    d->pressed = true;
    d->dragging = false;
    // A press on the close box leaves this false, so moving on from there drags nothing.
    d->inDragArea = d->bar.contains(event->pos()) && !d->closeBox.contains(event->pos());
}

void OxBrickTitleBar::mouseMoveEvent(QMouseEvent* event)
{
    setCursor(d->closeBox.contains(event->pos()) ? Qt::ArrowCursor : Qt::SizeAllCursor);
    if (!d->pressed)
        return;
    event->accept();
    if (!d->inDragArea || !d->target)
        return;
    if (!d->dragging) {
        d->grabOffset = d->target->mapToGlobal(QPoint(0, 0)) - event->globalPos();
        d->dragging = true;
        return;
    }
    // With an offset of (-30, -5), a pointer at global (130, 65) puts the corner at global (100,
    // 60). move() expects parent coordinates, hence the mapping.
    QPoint p = d->target->mapToParent(d->target->mapFromGlobal(event->globalPos() + d->grabOffset));
    p.setX(qMax(p.x(), kDragMargin));
    p.setY(qMax(p.y(), kDragMargin));
    d->target->move(p);
}

void OxBrickTitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (!d->pressed)
        return;
    event->accept();
    d->pressed = false;
    if (d->dragging) {
        d->dragging = false;
        return;
    }
    // Leaving the box before letting go calls the close off.
    if (d->closeBox.contains(event->pos()))
        emit closeClicked();
}
