#pragma once

#include "luimagefiltercolor.h"

#include <QColor>

// Conversion to gray by one of seven measures of brightness.
class LuImageFilterColorGray : public LuImageFilterColor {
    Q_OBJECT
public:
    // The measures; the radio ids of the options widget.
    enum GrayMode { RgbAverage = 0, RgbHigh = 1, RgbLow = 2, Hue = 3, Saturation = 4, Value = 5, Gamma = 6 };

    explicit LuImageFilterColorGray(const QString& name);

    int getGrayMode() const { return m_grayMode; }

public Q_SLOTS:
    void radioChanged(int newValue);

protected:
    QWidget* buildOptionsWidget(QWidget* parent) override;
    void applyPixels(const QImage* source, QImage* target, void* context) override;

private:
    float grayValue(QRgb pixel) const;

    int m_grayMode = Gamma;
};
