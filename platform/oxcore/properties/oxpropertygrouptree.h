#pragma once

#include "oxpropertygroup.h"

#include <QStringList>

// The folders of an element's properties, built from the property paths.
class OXCORE_EXPORT OxPropertyGroupTree : public OxPropertyGroup {
    Q_OBJECT
public:
    explicit OxPropertyGroupTree(const QList<OxProperty*>& properties);

    // Every folder path, depth first.
    Q_INVOKABLE QStringList getAllPaths() const;
    QStringList collectAllPaths() const { return getAllPaths(); }
};
