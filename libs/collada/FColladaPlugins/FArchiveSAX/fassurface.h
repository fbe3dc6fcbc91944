#pragma once

#include <string>
#include <vector>

#include "OxaCollada_export.h"
#include "fasdocobject.h"
#include "faspostprocessed.h"
#include "fcdeffectparametersurfaceinit.h"

class FCDEffectParameterSurface;

// Reads a "surface": its one initialiser, format, hint, size and mip
// settings. The images its initialiser names are found after the whole
// document, in the image library.
class OXACOLLADA_EXPORT FASSurface : public FASPostProcessed<FASDocObject> {
public:
    FASSurface(FASImportDocument& importDocument, FCDEffectParameterSurface* surface);

    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;
    bool PostProcess() override;

private:
    // The surface's initialiser of the kind, made when it has none; null
    // (after error 165) when it has one of another kind.
    FCDEffectParameterSurfaceInit* Initialiser(FCDEffectParameterSurfaceInit::Kind kind);

    FCDEffectParameterSurface* m_surface;
    std::vector<std::string> m_imageIds;
};
