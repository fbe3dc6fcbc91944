#pragma once

#include "userblocklibrary.h"

#include <QList>
#include <QString>

class OxMaterial;
class VDShaderDef;

// The shell operations the catalog puts shaders to use with: compiling and
// the apply and reset operations. The catalog calls them through the
// installed object, which a test may replace with one that records.
class ShaderApplyCalls {
public:
    virtual ~ShaderApplyCalls() = default;

    virtual bool compile(VDShaderDef& definition, const TUserBlockList& userBlocks, QString& log);
    virtual void applySurface(const QList<OxMaterial*>& materials, VDShaderDef* definition, bool isolate, int kind,
                              const TUserBlockList& userBlocks, int slot, bool reset);
    virtual void applyLight(VDShaderDef* definition, const TUserBlockList& userBlocks, bool replace);
    virtual void resetLight();
    virtual void applyCamera(VDShaderDef* definition, const TUserBlockList& userBlocks, bool create, bool currentCamera);
    virtual void resetCamera(int type, bool currentCamera, int slot);
    virtual void applyVolume(const QString& cameraName, VDShaderDef* definition, const TUserBlockList& userBlocks, int slot,
                             bool create, bool currentCamera);
    virtual void askResetVolume(bool currentCamera);

    // The calls in use; `calls` null restores the shell's own.
    static ShaderApplyCalls& current();
    static void install(ShaderApplyCalls* calls);
};

// The selected materials of the scene, in index order.
QList<OxMaterial*> selectedMaterials();

// Asks which volume shader of the target to replace or add: 1 atmosphere,
// 2 interior (also for Escape), 3 exterior.
int askVolumeShaderSlot();
