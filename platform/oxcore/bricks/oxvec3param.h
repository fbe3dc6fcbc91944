#pragma once

#include "oxpropertyparam.h"

class OxFloatProperty;

// A point, vector or normal input whose value is three float properties.
class OXCORE_EXPORT OxVec3Param : public OxPropertyParam {
    Q_OBJECT
public:
    explicit OxVec3Param(int type = Vector, const QString& argName = QString(), const QString& label = QString());

    // The property of component `axis` (0 x, 1 y, 2 z); null when it has none.
    Q_INVOKABLE OxFloatProperty* getComponentProperty(int axis) const;
};
