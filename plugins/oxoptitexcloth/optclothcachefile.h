#pragma once

#include <QString>

class CClothModel;

// Drape cache files: "<folder>/<scene base name>_<label>.ccd", one per
// garment with cached frames, in the engine's cache format.

// The label as one file-name component: separators, ".." and control
// characters become "_".
QString safeCacheLabel(const QString& label);
// The scene file's base name: without folder and extension, and without a
// further ".oxa".
QString cacheSceneBaseName(const QString& sceneFile);
// Writes the model's cached frames whole or not at all (an old file stays as
// it was); false with `error` set when it cannot be written.
bool writeDrapeCache(const CClothModel& model, const QString& path, QString& error);
