#pragma once

#include <QString>

class OxShaderBrick;

namespace oxtest {

// Saves a scene whose one brick material holds `brick` and loads it again;
// the loaded brick of the same place, or null.
OxShaderBrick* roundTrip(OxShaderBrick* brick, const QString& path);

} // namespace oxtest
