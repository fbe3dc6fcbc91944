#pragma once

#include "oxnodeproperty.h"

class OxSkeleton;

// A property whose value is a figure.
class OXCORE_EXPORT OxSkeletonProperty : public OxNodeProperty {
    Q_OBJECT
public:
    explicit OxSkeletonProperty(const QString& name = QString(), bool isUserProperty = false);

    Q_INVOKABLE OxSkeleton* getSkeletonValue() const;
};
