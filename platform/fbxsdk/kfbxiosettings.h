#pragma once

#include <QHash>
#include <QString>

#include "fbxsdk_export.h"

// The stream options of the writers, boolean properties by their full names
// ("Export|AdvOptGrp|Fbx|EMBEDDED"). Of these the writers read only
// EMBEDDED: materials, textures, shapes, animation and global settings are
// always written.
class FBXSDK_EXPORT KFbxIOSettings {
public:
    static inline const QString EmbeddedOption = QStringLiteral("Export|AdvOptGrp|Fbx|EMBEDDED");

    void setBoolProp(const QString& name, bool value) { values.insert(name, value); }
    bool getBoolProp(const QString& name, bool defaultValue) const { return values.value(name, defaultValue); }

private:
    QHash<QString, bool> values;
};
