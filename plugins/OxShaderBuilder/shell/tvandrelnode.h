#pragma once

#include "oxsimplescenedata.h"

// Marks a scene as known to the shader builder: every scene holds one.
class TVandrelNode : public OxSimpleSceneData {
    Q_OBJECT
public:
    static const char* const DataName;
    enum VandrelSection : short { SectionMarker = 1641 };

    TVandrelNode();

    // The item the scene holds, or null.
    static TVandrelNode* ofScene();

    void save(OxOutFile* file) override;
    bool loadSection(OxInFile* file, short id) override;
};
