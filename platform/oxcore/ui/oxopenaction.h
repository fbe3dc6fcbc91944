#pragma once

#include "oxscenefileaction.h"

// File > Open: open a scene file.
class OXCORE_EXPORT OxOpenAction : public OxSceneFileAction {
    Q_OBJECT
public:
    OxOpenAction();

protected:
    void run(OxSceneFileMgr& files) override;
};
