#pragma once

#include "oxbasicpropertywgt.h"

// Shows a property by its label alone.
class OxLabelPropertyWgt : public OxBasicPropertyWgt {
    Q_OBJECT
public:
    explicit OxLabelPropertyWgt(QWidget* parent = nullptr, const QString& name = QString());
    ~OxLabelPropertyWgt() override;
    bool hasValueControl() const override;

    // The name label properties give as their widget class.
    static QString widgetClassName() { return QStringLiteral("OxLabelPropertyWgt"); }
};
