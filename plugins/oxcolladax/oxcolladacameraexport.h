#pragma once

#include "icio.h"
#include "oxcolladapart.h"
#include "oxoxacolladaexporter.h"

class OxCamera;

// A scene camera as a document camera (perspective for a perspective
// camera, orthographic for the others) instantiated on its document node.
class OxColladaCameraExport : public OxColladaPart<OxOXACOLLADAExporter::Private> {
public:
    using OxColladaPart::OxColladaPart;

    // False when there is no document, a null argument, or the camera or its instance cannot be made.
    bool exportCamera(OxCamera* camera, ICioNode* documentNode);
};
