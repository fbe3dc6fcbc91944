/*
 * A null parameter, or one that is no OxPropertyParam, fails the cast and gives an empty list;
 * null properties are skipped, so list positions can differ from property indices.
 */
#include "oxparamproperties.h"

#include "oxpropertyparam.h"

QList<OxProperty*> oxParamProperties(const OxBrickParam* param)
{
    QList<OxProperty*> properties;
    if (const auto* withProperties = qobject_cast<const OxPropertyParam*>(param))
        for (int i = 0; i < withProperties->getNumParamProperties(); ++i)
            if (OxProperty* property = withProperties->getParamProperty(i))
                properties << property;
    return properties;
}
