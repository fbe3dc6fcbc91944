#pragma once

#include "icio.h"
#include "oxcolladapart.h"
#include "oxoxacolladaexporter.h"

class OxMaterial;

// The document materials of surface materials: colours and maps in the
// common profile, one document material per scene material, or per shared
// colour map when materials are merged.
class OxColladaMaterialExport : public OxColladaPart<OxOXACOLLADAExporter::Private> {
public:
    using OxColladaPart::OxColladaPart;

    // The document material of `material`, made on first use; null without
    // a document or when the document refuses it. The document owns it.
    ICioMaterial* exportMaterial(OxMaterial* material);
    // Diffuse colour or map, transparency and transparency map.
    void exportMaterialChannels(OxMaterial* material, ICioMaterial* target);
    // The channels above, ambient and reflection of the standard material.
    bool exportDefaultMaterialChannels(OxMaterial* material, ICioMaterial* target);

private:
    // The document material already made for `material` or one it merges with.
    ICioMaterial* findExported(const OxMaterial* material) const;
};
