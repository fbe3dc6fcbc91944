/*
 * Paints a push button as a flat tool-button panel and lays its text over it, aligned by the flags
 * last set.
 */
#include "oxstyledbutton.h"

#include <QPainter>
#include <QStyleOptionButton>

OxStyledButton::OxStyledButton(QWidget* parent, const QString& name) : QPushButton(parent)
{
    setObjectName(name);
    // Keeps keyboard focus where it was when the button is clicked.
    setFocusPolicy(Qt::NoFocus);
}

OxStyledButton::~OxStyledButton() = default;

void OxStyledButton::setButtonTextFormat(int alignment)
{
    m_textFormat = alignment;
    update();
}

void OxStyledButton::paintEvent(QPaintEvent*)
{
    // A flat panel: the button is a handle, not a command.
    QStyleOptionButton option;
    initStyleOption(&option);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &painter, this);
    if (text().isEmpty())
        return;
    // The margin narrows the text on the left and right alone; vertical alignment uses the full
    // height.
    const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this);
    style()->drawItemText(&painter, rect().adjusted(margin, 0, -margin, 0), m_textFormat, palette(), isEnabled(), text(),
                          QPalette::ButtonText);
}
