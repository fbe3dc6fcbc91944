#pragma once

// Node parts for tests, installed for the life of the object and the ones
// before them put back after; they make no instances of any kind. A test's
// parts say what else they make.

#include "tnodeparts.h"

class CioInstalledTestParts : public TNodeParts {
public:
    CioInstalledTestParts() : m_before(Install(this)) {}
    ~CioInstalledTestParts() override { Install(m_before); }
    CioInstalledTestParts(const CioInstalledTestParts&) = delete;
    CioInstalledTestParts& operator=(const CioInstalledTestParts&) = delete;

    ICioGeometryInstance* MakeGeometryInstance(ICioDom*) override { return nullptr; }
    ICioMorphInstance* MakeMorphInstance(ICioDom*) override { return nullptr; }
    ICioSkinInstance* MakeSkinInstance(ICioNode*) override { return nullptr; }
    ICioLightInstance* MakeLightInstance(ICioNode*) override { return nullptr; }
    ICioCameraInstance* MakeCameraInstance(ICioNode*) override { return nullptr; }
    ICioNodeInstance* MakeNodeInstance(ICioDom*) override { return nullptr; }

protected:
    // The parts installed before these.
    TNodeParts* Before() const { return m_before; }

private:
    TNodeParts* m_before;
};
