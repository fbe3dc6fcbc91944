#pragma once

#include "oxfloatslider.h"

// A float slider whose bar runs from the left edge to just past where its
// value text begins.
class LuFloatSlider : public OxFloatSlider {
    Q_OBJECT
public:
    explicit LuFloatSlider(QWidget* parent = nullptr, const QString& name = QString());

protected:
    QRect calcSliderRect() const override;
    QRect calcTextRect() const override;
    QRect calcEditRect() const override;

private:
    QRect baseTextRect() const;
};
