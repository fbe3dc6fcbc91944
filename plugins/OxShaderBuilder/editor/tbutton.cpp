/*
 * Routes Qt's clicked signal through the virtual handleClick to the onClick handler.
 */
#include "tbutton.h"

TButton::TButton(QWidget* parent) : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, &TButton::DoClick);
}

void TButton::handleClick()
{
    onClick(this);
}

void TButton::DoClick()
{
    handleClick();
}
