#pragma once

#include "oxpropertyparam.h"

// A point, vector or normal input whose value is three float properties.
class OXCORE_EXPORT OxVec3Param : public OxPropertyParam {
    Q_OBJECT
public:
    explicit OxVec3Param(int type = Vector, const QString& argName = QString(), const QString& label = QString());
};
