#pragma once

#include <QObjectList>
#include <QString>

class OxFileIOSettings;
struct OxColladaOptionFields;

// The exporter's twenty options: their defaults, how each write reads them
// (with what the profile "OXACollada" overrides), and the scene's modifiers
// the options frame offers.
class OxColladaExportOptions {
public:
    // Writes every key with its default, in the order the options frame lists them.
    static void writeDefaults(OxFileIOSettings& options);
    // Fills `fields` from `options` for a write of `filename`; a missing key gives its default.
    static void read(OxColladaOptionFields& fields, const OxFileIOSettings& options, const QString& filename);
    // The scene time to sample: the current time, or 0 for an animated export.
    static int exportTime(const OxColladaOptionFields& fields);
    // Every modifier of every object of the scene's nodes, each once; only
    // the morphs with `morphsOnly`.
    static QObjectList sceneModifiers(bool morphsOnly);
};
