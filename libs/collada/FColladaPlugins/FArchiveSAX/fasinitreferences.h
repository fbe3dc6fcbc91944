#pragma once

#include <string>
#include <vector>

#include "OxaCollada_export.h"
#include "fasobject.h"

class FCDEffectParameterSurfaceInitCube;
class FCDEffectParameterSurfaceInitVolume;

// Reads an initialiser whose children name images by their "ref"
// attribute ("all", "primary", "face"), appending each id to the surface
// reader's list. Each kind accepts its own children.
class OXACOLLADA_EXPORT FASInitReferences : public FASObject {
public:
    explicit FASInitReferences(std::vector<std::string>& imageIds) : m_imageIds(imageIds) {}

    bool ChildElement(const char* name, const char** attributes) override;

protected:
    // False for a child the kind does not know.
    virtual bool AcceptChild(const char* name) = 0;

private:
    std::vector<std::string>& m_imageIds;
};

// "init_cube": "all", "primary" or "face" children.
class OXACOLLADA_EXPORT FASInitCube : public FASInitReferences {
public:
    FASInitCube(FCDEffectParameterSurfaceInitCube* initialiser, std::vector<std::string>& imageIds)
        : FASInitReferences(imageIds), m_initialiser(initialiser)
    {
    }

protected:
    bool AcceptChild(const char* name) override;

private:
    FCDEffectParameterSurfaceInitCube* m_initialiser;
};

// "init_volume": "all" or "primary" children.
class OXACOLLADA_EXPORT FASInitVolume : public FASInitReferences {
public:
    FASInitVolume(FCDEffectParameterSurfaceInitVolume* initialiser, std::vector<std::string>& imageIds)
        : FASInitReferences(imageIds), m_initialiser(initialiser)
    {
    }

protected:
    bool AcceptChild(const char* name) override;

private:
    FCDEffectParameterSurfaceInitVolume* m_initialiser;
};

// "init_planar": one "all" child.
class OXACOLLADA_EXPORT FASInitPlanar : public FASInitReferences {
public:
    explicit FASInitPlanar(std::vector<std::string>& imageIds) : FASInitReferences(imageIds) {}

protected:
    bool AcceptChild(const char* name) override;
};
