#pragma once

#include "oxcore_export.h"

#include <QVBoxLayout>

class OxWidgetGroup;

// The column that holds a list of widget groups, top to bottom.
class OXCORE_EXPORT OxWidgetListLayout : public QVBoxLayout {
    Q_OBJECT
public:
    explicit OxWidgetListLayout(QWidget* parent = nullptr);

    void addGroup(OxWidgetGroup* group);
    // Moves the group below all the others.
    void moveGroupToEnd(OxWidgetGroup* group);
    void moveGroupToFront(OxWidgetGroup* group);
};
