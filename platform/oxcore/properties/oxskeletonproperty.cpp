/*
 * Narrows a node property to OxSkeleton by class name and casts its value, giving null otherwise.
 */
#include "oxskeletonproperty.h"

#include "oxskeleton.h"

OxSkeletonProperty::OxSkeletonProperty(const QString& name, bool isUserProperty) : OxNodeProperty(name, isUserProperty)
{
    setNodeClass(QStringLiteral("OxSkeleton"));
}

OxSkeleton* OxSkeletonProperty::getSkeletonValue() const
{
    return qobject_cast<OxSkeleton*>(getValue());
}
