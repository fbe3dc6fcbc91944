#pragma once

#include "luimagefilter.h"

class OxFloatColor;

// A filter that maps every pixel's colour on its own.
class LuImageFilterColor : public LuImageFilter {
    Q_OBJECT
public:
    using LuImageFilter::LuImageFilter;

    void apply(const QImage* source, QImage* target, void* context) override;

protected:
    // Leaves `target` unchanged for a missing picture or a null source.
    virtual void applyPixels(const QImage* source, QImage* target, void* context);
    virtual void processColor(OxFloatColor in, OxFloatColor* out, void* context);

    static bool canApply(const QImage* source, const QImage* target);
};
