#pragma once

class FCDGeometry;

// The face groups of a geometry's polygon lists, written together in the
// geometry's own "OXA" extra instead of one extra per list: readers that
// refuse an <extra> inside a primitive list still read the file. There each
// list's "face_sets" element carries the attribute "polygons", the list's
// index in the mesh.
class CioGeometryFaceGroups {
public:
    // Before a save: copies the groups of every list into the geometry's
    // extra and keeps the lists from writing their own.
    static void Gather(FCDGeometry* geometry);
    // After the save: removes what Gather added and lets the lists write theirs again.
    static void Restore(FCDGeometry* geometry);
    // After a load: hands every "face_sets" of the geometry's extra to the
    // list it names, unless that list read groups of its own; then removes
    // the geometry's extra, so the groups live with their lists as when read
    // from them.
    static void Spread(FCDGeometry* geometry);
};
