#pragma once

#include "oxcore_export.h"

#include <QEvent>

// Progress reports that any thread may post to the application object.
class OXCORE_EXPORT OxProgressEvent : public QEvent {
public:
    static const QEvent::Type StepType = QEvent::Type(QEvent::User + 1);
    static const QEvent::Type UpdateType = QEvent::Type(QEvent::User + 2);
    OxProgressEvent(QEvent::Type type, int amount) : QEvent(type), m_amount(amount) {}
    int amount() const { return m_amount; }

private:
    int m_amount;
};

// Advances the current progress by a number of steps.
class OXCORE_EXPORT OxProgressStepEvent : public OxProgressEvent {
public:
    explicit OxProgressStepEvent(int steps) : OxProgressEvent(StepType, steps) {}
};

// Sets the current progress to a value.
class OXCORE_EXPORT OxProgressUpdateEvent : public OxProgressEvent {
public:
    explicit OxProgressUpdateEvent(int value) : OxProgressEvent(UpdateType, value) {}
};
