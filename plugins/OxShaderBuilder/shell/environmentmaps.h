#pragma once

#include <QString>
#include <QStringList>

class OxRenderer;

// Before each render, the images that shader lights and shader materials mark
// as latitude-longitude environments (a float property named after the image
// property + "___envlatl") become environment maps made by the renderer
// kit's texture tool; each texture's temporary name then names its map.

// The marked images of every shader light of the scene.
void convertLightEnvironmentMaps();
// The marked images of every shader material, except textures that some
// shader material also uses unmarked; nothing when the renderer's back end
// converts its own maps.
void convertMaterialEnvironmentMaps();
// The map made of `image`: its file name, empty when there is none, null
// when the back end converts images itself.
QString convertToEnvironmentMap(const QString& image, OxRenderer* renderer);
// The temporary file name of `image`'s texture, given one when it has none;
// its extension follows the back end of `record` (none for the default one).
QString textureTempName(const QString& image, const QStringList* record);
// The back-end record of a renderer of another maker ("Lumivane"): its id,
// the path of its texture tool (entry 3), its texture extension (entry 5).
// Null for every other renderer; the renderer keeps it.
const QStringList* backEndRecord(OxRenderer* renderer);
// The id of that renderer's back end ("prman", "3del", "pixie", …); null
// for every other renderer or without a record.
QString backEndId(OxRenderer* renderer);
