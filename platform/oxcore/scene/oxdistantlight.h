#pragma once

#include "oxlight.h"

// A light from infinitely far away, shining along its direction.
class OXCORE_EXPORT OxDistantLight : public OxLight {
    Q_OBJECT
public:
    explicit OxDistantLight(const QString& name = QString());
    bool isDirectional() const override { return true; }

protected:
    const char* getShaderName() const override { return "distantlight"; }
};
