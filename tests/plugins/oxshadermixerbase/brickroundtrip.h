#pragma once

#include <QList>
#include <QString>
#include <functional>

class OxBrickCamera;
class OxBrickMaterial;
class OxShaderBrick;

namespace oxtest {

// Saves a scene whose one brick material holds `bricks` and loads it again;
// the loaded bricks in the same order, or an empty list.
QList<OxShaderBrick*> roundTrip(const QList<OxShaderBrick*>& bricks, const QString& path);

// The same for one brick: the loaded brick of the same place, or null.
OxShaderBrick* roundTrip(OxShaderBrick* brick, const QString& path);

// The brick material of the loaded scene's holder node, or null.
OxBrickMaterial* loadedBrickMaterial();

// The same through a brick camera, the user of imager and atmosphere
// networks, as the scene's one node "holder".
QList<OxShaderBrick*> cameraRoundTrip(const QList<OxShaderBrick*>& bricks, const QString& path);

// The brick camera of the loaded scene, or null.
OxBrickCamera* loadedBrickCamera();

// Loads `rounds` copies of the scene file `path` that `roundTrip` wrote, each
// with a few random bytes changed and its checksum made good again, so that
// the damage reaches the bricks' sections; hands the brick material of every
// copy that loads to `check`. Returns the number of copies that failed to load.
int loadDamagedCopies(const QString& path, int rounds, const std::function<void(OxBrickMaterial&)>& check);

// Loads a copy of the scene file `path` in which the int that opens the one
// section `sectionId` holding `stored` there reads `replacement`, with its
// checksum made good; the result of `OxScene::loadScene`, or -1 when no such
// section is found.
int loadWithSectionInt(const QString& path, short sectionId, qint32 stored, qint32 replacement);

} // namespace oxtest
