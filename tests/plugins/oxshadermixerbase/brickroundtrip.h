#pragma once

#include <QList>
#include <QString>

class OxShaderBrick;

namespace oxtest {

// Saves a scene whose one brick material holds `bricks` and loads it again;
// the loaded bricks in the same order, or an empty list.
QList<OxShaderBrick*> roundTrip(const QList<OxShaderBrick*>& bricks, const QString& path);

// The same for one brick: the loaded brick of the same place, or null.
OxShaderBrick* roundTrip(OxShaderBrick* brick, const QString& path);

} // namespace oxtest
