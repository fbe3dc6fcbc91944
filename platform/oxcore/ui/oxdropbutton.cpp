/*
 * Paints a push button with the style's menu arrow.
 */
#include "oxdropbutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

OxDropButton::OxDropButton(QWidget* parent, const QString& name) : QPushButton(parent)
{
    setObjectName(name);
}

void OxDropButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    // The menu flag goes on this local option only, so clicks still behave as on a plain button.
    initStyleOption(&option);
    // The style's menu-button arrow, without a menu behind it.
    option.features |= QStyleOptionButton::HasMenu;
    painter.drawControl(QStyle::CE_PushButton, option);
}
