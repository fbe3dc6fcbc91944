#pragma once

#include "oxintproperty.h"

// A property that is only a label: the property lists show it as a line of
// text without a value control (the favourites' placeholder lines).
class OxLabelProperty : public OxIntProperty {
    Q_OBJECT
public:
    explicit OxLabelProperty(const QString& name = QString());
    ~OxLabelProperty() override;
    QString getWidgetClass() const override;
};
