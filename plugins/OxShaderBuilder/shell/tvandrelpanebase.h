#pragma once

#include "oxpane.h"

// Common base of the shader builder's visible panes.
class TVandrelPaneBase : public OxPane {
    Q_OBJECT
public:
    explicit TVandrelPaneBase(const QString& name);
};
