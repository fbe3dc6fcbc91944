#pragma once

#include "userblocklibrary.h"

#include <QList>

class OxMaterial;
class VDShaderDef;

// Putting compiled shader definitions to use on the selection: each
// operation runs the definition's support script (offering to compile it
// when it is missing) or an embedded reset template, in one script object
// that lives for the call. `userBlocks` goes to the compilation unchanged.

// Surfaces: `materials` lists those to act on (null for every surface of the
// scene). With a definition of `definitionType` (1 surface, 2 area light,
// 3 displacement, 4 volume of `volumeKind` 1-3) it applies it; with `reset`
// and no definition it removes such shaders; with neither it replaces the
// surfaces' materials by default materials. The selection is restored after.
void applySurfaceShader(const QList<OxMaterial*>* materials, VDShaderDef* definition, bool selectMaterials, int definitionType,
                        const TUserBlockList* userBlocks, int volumeKind, bool reset);
// A new light named by the user, or with `replace` the selected lights.
void applyLightShader(VDShaderDef* definition, const TUserBlockList* userBlocks, bool replace);
void resetLightShader();
// A new camera named by the user, or with `viewport` the active viewport's camera.
void applyCameraShader(VDShaderDef* definition, const TUserBlockList* userBlocks, bool newCamera, bool viewport);
// The camera's atmosphere, interior or exterior volume (`volumeKind` 1-3);
// `cameraName` names a new camera.
void applyVolumeShader(const QString& cameraName, VDShaderDef* definition, const TUserBlockList* userBlocks, int volumeKind,
                       bool newCamera, bool viewport);
// Removes the camera's imager (`definitionType` 7) or volume of `volumeKind` (type 4).
void resetCameraShader(int definitionType, bool viewport, int volumeKind);
// Asks which volume to remove from the camera.
void askResetVolumeShader(bool viewport);
