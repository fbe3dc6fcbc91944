#pragma once

#include "luimagefiltercolor.h"

// Inverts red, green and blue; alpha is kept.
class LuImageFilterColorNegate : public LuImageFilterColor {
    Q_OBJECT
public:
    using LuImageFilterColor::LuImageFilterColor;

    void apply(const QImage* source, QImage* target, void* context) override;
};
