/*
 * Builds a row with one button and passes each click to every OptActionProperty it holds.
 */
#include "optactionpropertywgt.h"

#include "optactionproperty.h"

#include <QPushButton>

OptActionPropertyWgt::OptActionPropertyWgt()
{
    auto* button = new QPushButton(tr("Execute"));
    button->setObjectName(QStringLiteral("OptActionPropertyWgtBtn"));
    connect(button, &QPushButton::clicked, this, &OptActionPropertyWgt::actionBtnPressed);
    setControl(button);
}

void OptActionPropertyWgt::addProperty(OxProperty* property)
{
    // Each added property sets the button's text, so with several the last one added gives the
    // label.
    if (auto* button = qobject_cast<QPushButton*>(getControl()); button && property)
        button->setText(property->getLabel());
    OxBasicPropertyWgt::addProperty(property);
}

void OptActionPropertyWgt::actionBtnPressed()
{
    for (OxProperty* property : getProperties())
        if (auto* action = qobject_cast<OptActionProperty*>(property))
            action->execute();
}
