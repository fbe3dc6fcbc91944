#pragma once

#include "luimagefilterconvolvebase.h"
#include "oxfloatslider.h"

#include <QPointer>

// The editor's convolution filter: blends the kernel's result with the
// source by a chosen strength.
class LuImageFilterConvolveRanged : public LuImageFilterConvolveBase {
    Q_OBJECT
public:
    // Strength choices; the radio ids of the options widget.
    enum StrengthMode { Low = 0, Medium = 1, High = 2, Custom = 3 };

    explicit LuImageFilterConvolveRanged(const QString& name);

    OxFloatSlider* getStrengthSlider() const { return m_strengthSlider; }

public Q_SLOTS:
    void radioChanged(int newValue);
    void sliderChanged(float newValue);

protected:
    QWidget* buildOptionsWidget(QWidget* parent) override;

private:
    // The slider of the options widget built last; that widget is deleted by its owner.
    QPointer<OxFloatSlider> m_strengthSlider;
};
