#pragma once

#include "oxcore_export.h"

#include <QList>
#include <QString>

class IOxBrickUser;
class QObject;

// Helpers the shader mixer and the bricks share.
class OXCORE_EXPORT OxShaderMixerUtility {
public:
    // A name no earlier call returned, usable as a shading-language identifier.
    static QString getNewToken();
    // One new user of each kind (material, light, camera), made for editors;
    // the caller releases them.
    static QList<IOxBrickUser*> getBrickUserList();
    // The brick user that `object` is, or null.
    static IOxBrickUser* toBrickUser(QObject* object);
    // The folder of the user's saved bricks, under the application's data folder.
    static QString getCustomBrickPath();
    // Makes the folder and any missing parents; false when that fails.
    static bool createDirs(const QString& path);
};
