/*
 * Sets up a tab bar that fills its own background and paints a style element beneath its tabs.
 */
#include "oxbrickbar.h"

#include "oxstyle.h"

#include <QPainter>
#include <QStyleOption>

OxBrickBar::OxBrickBar(QWidget* parent, const QString& name) : QTabBar(parent)
{
    setObjectName(name);
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    setDrawBase(false);
    setUsesScrollButtons(true);
    setExpanding(false);
}

OxBrickBar::~OxBrickBar() = default;

void OxBrickBar::paintEvent(QPaintEvent* event)
{
    {
        // The inner scope ends this painter before QTabBar::paintEvent opens its own on the same
        // widget.
        QStyleOption option;
        option.initFrom(this);
        QPainter painter(this);
        style()->drawPrimitive(QStyle::PrimitiveElement(QStyle::PE_CustomBase + OxStyle::BrickTabBarElement), &option, &painter,
                               this);
    }
    QTabBar::paintEvent(event);
}
