/*
 * Sets an optional object name and lets a click take the focus.
 */
#include "tcontrol.h"

TControl::TControl(QWidget* parent, const char* name, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    if (name)
        setObjectName(QLatin1String(name));
    setFocusPolicy(Qt::ClickFocus);
}
