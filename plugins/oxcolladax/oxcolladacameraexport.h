#pragma once

#include "icio.h"
#include "oxoxacolladaexporter.h"

class OxCamera;

// A scene camera as a document camera (perspective for a perspective
// camera, orthographic for the others) instantiated on its document node.
class OxColladaCameraExport {
public:
    explicit OxColladaCameraExport(OxOXACOLLADAExporter::Private& state) : d(state) {}

    // False when there is no document, a null argument, or the camera or its instance cannot be made.
    bool exportCamera(OxCamera* camera, ICioNode* documentNode);

private:
    OxOXACOLLADAExporter::Private& d;
};
