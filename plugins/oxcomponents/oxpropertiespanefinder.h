#pragma once

#include <QPointer>

class OxPropertiesPane;

// Finds the "Parameters" pane through the pane manager and remembers it
// while it exists; a pane not found yet is asked for again next time.
class OxPropertiesPaneFinder {
public:
    OxPropertiesPane* find();

private:
    QPointer<OxPropertiesPane> m_pane;
};
