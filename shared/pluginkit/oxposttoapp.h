#pragma once

#include "oxapp.h"

#include <QCoreApplication>
#include <QEvent>

// Posts `event` to the application from any thread; without an application
// (a library used on its own) the event is dropped.
inline void postToApp(QEvent* event)
{
    if (oxApp)
        QCoreApplication::postEvent(oxApp, event);
    else
        delete event;
}
