/*
 * Keeps the button's text in step with its checked state; the constructor sets the first text
 * itself, since no toggled signal announces the initial state.
 */
#include "oxboolbutton.h"

OxBoolButton::OxBoolButton(QWidget* parent, const QString& onText, const QString& offText, const QString& name)
    : QPushButton(parent), m_onText(onText), m_offText(offText)
{
    setObjectName(name);
    setCheckable(true);
    connect(this, &QPushButton::toggled, this, &OxBoolButton::showState);
    showState(false);
}

void OxBoolButton::showState(bool on)
{
    setText(on ? m_onText : m_offText);
}
