/*
 * Offers three fixed strengths and a slider for a custom one, and keeps the choice in the base
 * class's fields, where the next apply reads it. Each change emits parmsChanged. The settings live
 * in the filter, so a newly built options widget starts from the current ones.
 */
#include "luimagefilterconvolveranged.h"

#include "oxfloatslider.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

LuImageFilterConvolveRanged::LuImageFilterConvolveRanged(const QString& name) : LuImageFilterConvolveBase(name)
{
    m_strengthMode = Custom;
    m_strength = 1.0f;
}

void LuImageFilterConvolveRanged::radioChanged(int newValue)
{
    m_strengthMode = newValue;
    // Null before the first options widget is built and again once that widget is deleted.
    if (m_strengthSlider)
        m_strengthSlider->setEnabled(newValue == Custom);
    emit parmsChanged();
}

void LuImageFilterConvolveRanged::sliderChanged(float newValue)
{
    m_strength = newValue;
    emit parmsChanged();
}

QWidget* LuImageFilterConvolveRanged::buildOptionsWidget(QWidget* parent)
{
    OptionsFrame frame = buildOptionsFrame(parent, false);
    const char* texts[] = {"Low (25%)", "Medium (50%)", "High (75%)", "Custom"};
    // The ids double as indices into texts, so both must keep the same order.
    for (int id = Low; id <= Custom; ++id) {
        auto* radio = new QRadioButton(QString::fromLatin1(texts[id]), frame.box);
        frame.buttons->addButton(radio, id);
        frame.boxLayout->addWidget(radio);
    }
    connect(frame.buttons, &QButtonGroup::idClicked, this, &LuImageFilterConvolveRanged::radioChanged);
    auto* slider = new OxFloatSlider(frame.box, QString());
    frame.boxLayout->addWidget(slider);
    m_strengthSlider = slider;
    slider->setTextEditable(true);
    slider->setMinMax(0.0f, 1.0f);
    // Set before the signal is connected, so this start value cannot overwrite m_strength.
    slider->setValue(1.0f);
    slider->setClamped(true);
    slider->setDisplayAsPercent(true);
    slider->setSensitivity(0.01f);
    slider->setEnabled(false);
    connect(slider, &OxFloatSlider::valueChanged, this, &LuImageFilterConvolveRanged::sliderChanged);
    slider->setEnabled(true);
    slider->setValue(m_strength);
    if (QAbstractButton* selected = frame.buttons->button(m_strengthMode))
        selected->setChecked(true);
    // setChecked does not emit idClicked, so the slot is called directly to match the slider's
    // enabled state to the mode. It also emits parmsChanged, so listeners hear of a change
    // whenever the widget is built.
    radioChanged(m_strengthMode);
    return frame.widget;
}
