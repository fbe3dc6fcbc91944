#pragma once

#include "oxfloatslider.h"

// A float slider laid out for narrow list rows: the label on the left, the
// track in the middle and the value text in a fixed-width box on the right.
class OxEzCompressedSlider : public OxFloatSlider {
    Q_OBJECT
public:
    OxEzCompressedSlider(QWidget* parent, const QString& name);

    // Width of the label box; 0 or less fits the label's text.
    void setLabelWidth(int width) { m_labelWidth = width; }
    // Width of the text "000.0%" in the widget's font.
    int getValueTextWidth() const;

public Q_SLOTS:
    void setLabel(const QString& label) override;

protected:
    QSize calcMinSize() const override;
    QRect calcSliderRect() const override;
    QRect calcTextRect() const override;
    QRect calcEditRect() const override;
    QRect calcLabelRect() const override;

private:
    int metric(int offset) const;
    int m_labelWidth = 0;
};
