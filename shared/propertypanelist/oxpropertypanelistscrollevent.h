#pragma once

#include "oxcomponentskeys.h"

#include <QEvent>

// Scrolls a property list once its layout has settled.
class OxPropertyPaneListScrollEvent : public QEvent {
public:
    explicit OxPropertyPaneListScrollEvent(int position) : QEvent(OxComponentsKeys::kScrollEvent), m_position(position) {}
    int getPosition() const { return m_position; }

private:
    int m_position;
};
