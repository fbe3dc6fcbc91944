#pragma once

#include "oxscenefileaction.h"

// File > New: start a new, empty scene.
class OXCORE_EXPORT OxNewAction : public OxSceneFileAction {
    Q_OBJECT
public:
    OxNewAction();

protected:
    void run(OxSceneFileMgr& files) override;
};
