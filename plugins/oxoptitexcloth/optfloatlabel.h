#pragma once

#include <QLabel>

class OxFloatSlider;

// A value of the panel tab's summary: the number its slider holds.
class OptFloatLabel : public QLabel {
    Q_OBJECT
public:
    explicit OptFloatLabel(QWidget* parent = nullptr, const QString& name = QString());

public Q_SLOTS:
    // An indeterminate slider leaves the label empty (it shows no value).
    void updateFromSlider(OxFloatSlider* slider);
    void setNum(float value);
};
