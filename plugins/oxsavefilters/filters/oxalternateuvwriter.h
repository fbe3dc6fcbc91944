#pragma once

class OxGeometry;
class OxNode;
class OxScript;

// The part of a materials preset that adds the saved item's UV sets beyond
// the first to the current geometry of every node the preset processes: of
// the item's object, or of each bone of a figure, found again by its label.
class OxAlternateUVWriter {
public:
    // False, with nothing written, when the item's object has no current
    // shape or that shape no geometry.
    static bool write(OxScript& script, OxNode* item);

private:
    static void writeObjectSets(OxScript& script, const OxGeometry& geometry);
    static void writeBoneSets(OxScript& script, const OxNode& bone, const OxGeometry& geometry);
};
