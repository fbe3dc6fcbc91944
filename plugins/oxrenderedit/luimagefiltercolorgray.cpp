/*
 * Reduces each pixel to one brightness in the chosen mode and writes it to red, green and blue
 * alike. It replaces applyPixels as a whole, so processColor plays no part here. Picking a radio
 * button stores the mode and emits parmsChanged, while the picture itself is filtered only when
 * apply is called.
 */
#include "luimagefiltercolorgray.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QColor>
#include <QGroupBox>
#include <QImage>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

LuImageFilterColorGray::LuImageFilterColorGray(const QString& name) : LuImageFilterColor(name) {}

void LuImageFilterColorGray::radioChanged(int newValue)
{
    m_grayMode = newValue;
    emit parmsChanged();
}

QWidget* LuImageFilterColorGray::buildOptionsWidget(QWidget* parent)
{
    OptionsFrame frame = buildOptionsFrame(parent, true);
    frame.boxLayout->setSpacing(3);
    const struct {
        const char* text;
        int id;
    } modes[] = {{"Gamma", Gamma}, {"RGB Average", RgbAverage}, {"RGB Low/Black", RgbLow}, {"RGB High/White", RgbHigh},
                 {"Hue", Hue},     {"Saturation", Saturation},  {"Value", Value}};
    for (const auto& mode : modes) {
        auto* radio = new QRadioButton(QString::fromLatin1(mode.text), frame.box);
        frame.buttons->addButton(radio, mode.id);
        frame.boxLayout->addWidget(radio);
    }
    // The group returns null for a mode without a button. setChecked does not emit idClicked, so
    // building the widget does not report a parameter change.
    if (QAbstractButton* selected = frame.buttons->button(m_grayMode))
        selected->setChecked(true);
    connect(frame.buttons, &QButtonGroup::idClicked, this, &LuImageFilterColorGray::radioChanged);
    return frame.widget;
}

float LuImageFilterColorGray::grayValue(QRgb pixel) const
{
    const float r = float(qRed(pixel)) / 255.0f;
    const float g = float(qGreen(pixel)) / 255.0f;
    const float b = float(qBlue(pixel)) / 255.0f;
    int h = 0, s = 0, v = 0;
    // The HSV conversion is made only for the three modes that read it.
    if (m_grayMode == Hue || m_grayMode == Saturation || m_grayMode == Value)
        QColor(pixel).getHsv(&h, &s, &v);
    switch (m_grayMode) {
    case RgbAverage:
        return (r + g + b) / 3.0f;
    case RgbHigh:
        return std::max({r, g, b});
    case RgbLow:
        return std::min({r, g, b});
    case Hue:
        // Qt's hue runs from 0 to 359 and is -1 for colours without one; such grays give a
        // negative value that the clamp in applyPixels turns into black.
        return float(h) / 359.0f;
    case Saturation:
        return float(s) / 255.0f;
    case Value:
        return float(v) / 255.0f;
    default:
        // Gamma and any unknown mode end here. The weights add up to 1, so white stays white; pure
        // green gives 0.587, which becomes level 149.
        return 0.299f * r + 0.587f * g + 0.114f * b;
    }
}

void LuImageFilterColorGray::applyPixels(const QImage* source, QImage* target, void*)
{
    if (!canApply(source, target))
        return;
    *target = source->copy();
    for (int y = 0; y < source->height(); ++y) {
        for (int x = 0; x < source->width(); ++x) {
            const int level = int(std::clamp(grayValue(source->pixel(x, y)) * 255.0f, 0.0f, 255.0f));
            target->setPixel(x, y, qRgb(level, level, level));
        }
    }
}
