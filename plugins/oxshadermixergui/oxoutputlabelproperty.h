#pragma once

#include "oxintproperty.h"
#include "oxrefcounteditem.h"

// An integer property that exists only to be shown: it gives a brick
// parameter without properties a row of its own, showing its label.
class OxOutputLabelProperty : public OxIntProperty, public OxRefCountedItem {
    Q_OBJECT
public:
    explicit OxOutputLabelProperty(const QString& name);
    ~OxOutputLabelProperty() override;
    QString getWidgetClass() const override;
};
