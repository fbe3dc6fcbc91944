#pragma once

#include <QList>
#include <QString>
#include <functional>

class OxBrickMaterial;
class OxShaderBrick;

namespace oxtest {

// Saves a scene whose one brick material holds `bricks` and loads it again;
// the loaded bricks in the same order, or an empty list.
QList<OxShaderBrick*> roundTrip(const QList<OxShaderBrick*>& bricks, const QString& path);

// The same for one brick: the loaded brick of the same place, or null.
OxShaderBrick* roundTrip(OxShaderBrick* brick, const QString& path);

// Loads `rounds` copies of the scene file `path` that `roundTrip` wrote, each
// with a few random bytes changed and its checksum made good again, so that
// the damage reaches the bricks' sections; hands the brick material of every
// copy that loads to `check`. Returns the number of copies that failed to load.
int loadDamagedCopies(const QString& path, int rounds, const std::function<void(OxBrickMaterial&)>& check);

} // namespace oxtest
