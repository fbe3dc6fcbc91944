#include "oxstyledbutton.h"

#include <QPainter>
#include <QStyleOptionButton>

OxStyledButton::OxStyledButton(QWidget* parent, const QString& name) : QPushButton(parent)
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
}

OxStyledButton::~OxStyledButton() = default;

void OxStyledButton::paintEvent(QPaintEvent*)
{
    // A flat panel: the button is a handle, not a command.
    QStyleOptionButton option;
    initStyleOption(&option);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &painter, this);
}
