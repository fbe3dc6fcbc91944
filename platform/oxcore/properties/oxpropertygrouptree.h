#pragma once

#include "oxpropertygroup.h"

#include <QStringList>

// The folders of an element's properties, built from the property paths.
// Rebuilding keeps the folders that still hold properties (and their
// collapsed state), so pointers to them stay valid.
class OXCORE_EXPORT OxPropertyGroupTree : public OxPropertyGroup {
    Q_OBJECT
public:
    OxPropertyGroupTree();
    void rebuild(const QList<OxProperty*>& properties);

    // Every folder path, depth first.
    Q_INVOKABLE QStringList getAllPaths() const;
    QStringList collectAllPaths() const { return getAllPaths(); }
};
