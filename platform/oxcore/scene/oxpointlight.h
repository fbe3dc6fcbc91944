#pragma once

#include "oxlight.h"

// A light shining from a point in every direction.
class OXCORE_EXPORT OxPointLight : public OxLight {
    Q_OBJECT
public:
    explicit OxPointLight(const QString& name = QString());
};
