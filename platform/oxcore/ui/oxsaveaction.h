#pragma once

#include "oxscenefileaction.h"

// File > Save: save the scene to its file.
class OXCORE_EXPORT OxSaveAction : public OxSceneFileAction {
    Q_OBJECT
public:
    OxSaveAction();

protected:
    void run(OxSceneFileMgr& files) override;
};
