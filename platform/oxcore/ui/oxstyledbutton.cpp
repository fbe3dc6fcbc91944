#include "oxstyledbutton.h"

#include <QPainter>
#include <QStyleOptionButton>

OxStyledButton::OxStyledButton(QWidget* parent, const QString& name) : QPushButton(parent)
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
}

OxStyledButton::~OxStyledButton() = default;

void OxStyledButton::setButtonTextFormat(int flags)
{
    m_textFormat = flags;
    update();
}

void OxStyledButton::paintEvent(QPaintEvent*)
{
    // A flat panel: the button is a handle, not a command.
    QStyleOptionButton option;
    initStyleOption(&option);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &painter, this);
    if (m_textFormat != 0) {
        const QRect text = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        style()->drawItemText(&painter, text, m_textFormat, option.palette, isEnabled(), option.text, QPalette::ButtonText);
    }
}
