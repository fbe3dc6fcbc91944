#pragma once

#include "oxscenefileaction.h"

// File > Save As > Scene: save the scene to a new file.
class OXCORE_EXPORT OxSaveAsAction : public OxSceneFileAction {
    Q_OBJECT
public:
    OxSaveAsAction();

protected:
    void run(OxSceneFileMgr& files) override;
};
