#pragma once

#include "luimagefilter.h"

#include <memory>

class LuConvolveMatrix;

// Convolution of a picture with a 5x5 kernel; border pixels repeat.
class LuImageFilterConvolveBase : public LuImageFilter {
    Q_OBJECT
public:
    explicit LuImageFilterConvolveBase(const QString& name);
    ~LuImageFilterConvolveBase() override;

    void apply(const QImage* source, QImage* target, void* context) override;
    // Takes ownership; the previous kernel is deleted.
    void setMatrix(LuConvolveMatrix* matrix);
    const LuConvolveMatrix* getMatrix() const { return m_matrix.get(); }

    int getStrengthMode() const { return m_strengthMode; }
    float getStrength() const { return m_strength; }

protected:
    int m_strengthMode = -1; // 0..3 choose the blend factor, others blend fully
    float m_strength = 1.0f; // the custom factor, 0..1

private:
    float blendFactor() const;

    std::unique_ptr<LuConvolveMatrix> m_matrix;
};
