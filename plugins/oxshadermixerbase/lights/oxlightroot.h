#pragma once

#include "oxbrickdescription.h"
#include "oxdefaultinparam.h"
#include "oxpropertyparam.h"

#include <QString>
#include <QStringList>

class OxBrickSet;
class OxRenderer;
class OxShaderBrick;
class OxShaderString;

// What the light roots share: their common parameters, the emission block
// they open with the "lighttop" fragment, their class tokens and the
// sampling and illumination settings they give the renderer.
namespace OxLightRoot {

// The property of class P behind a property parameter, or null.
template <class P> const P* propertyBehind(const OxBrickParam* param)
{
    const auto* valued = qobject_cast<const OxPropertyParam*>(param);
    return valued ? qobject_cast<const P*>(valued->getParamProperty()) : nullptr;
}

// Argument names of the shared parameters.
extern const QString kTint;
extern const QString kShadow;
extern const QString kIntensity;
extern const QString kColor;
extern const QString kDecay;
extern const QString kSampleMode;
extern const QString kIllumination;
extern const QString kRootSettings;

OxPropertyParam* addTint(OxShaderBrick* brick);
// "shad", in the shadow scope.
OxPropertyParam* addShadow(OxShaderBrick* brick);
// "intensity", in the light scope.
OxPropertyParam* addIntensity(OxShaderBrick* brick, float defaultValue);
// "color", in the light scope.
OxPropertyParam* addColor(OxShaderBrick* brick);
// The inverse-square "decay" expression, in the light scope.
OxDefaultInParam* addDecayExpression(OxShaderBrick* brick);
OxPropertyParam* addSampleMode(OxShaderBrick* brick);
OxPropertyParam* addIllumination(OxShaderBrick* brick);
OxDefaultInParam* addRootSettings(OxShaderBrick* brick, const QString& expression);
// Makes a parameter a setting of the renderer: nothing links to it and the
// shader does not declare it.
void makeRenderOnly(OxBrickParam* param);
// The light vector and incident direction offered to the shadow and the light scope.
void addLightVectors(OxShaderBrick* brick);

// "color tint = <tint>;" and its line end.
QString tintLine(const QString& tint);
// The "lighttop" fragment with the emission call and the gel block filled in.
QString lightTop(const QString& emissionCall, const QString& gelBlock = QString());
// The code closing the shadow scope.
QString shadowScopeEnd(const QString& shadow);
// The code closing the shadow scope (0) or the decayed light scope (1) of the
// point and the area light; empty for any other scope.
OxShaderString* decayedLightScopeCode(const QStringList& varCallNames, const QStringList& varArgNames, int scope);

// The class tokens of the light roots: the points "to" and "from".
extern const OxClassToken kLightTokens[2];

// "light" "string samplingstrategy" from a "sampleMode" list at 0 or 1; nothing otherwise.
void setSamplingStrategy(const OxBrickParam* sampleMode, OxBrickSet* set);
// "__nonspecular" and "__nondiffuse" from the "Illumination" list; both 0
// without a list behind the parameter.
void setIlluminationTokens(const OxBrickParam* illumination, OxBrickSet* set);
void setEmitPhotons(OxBrickSet* set, bool on);
// The settings of the point, distant, spot and gel light: sampling strategy,
// illumination tokens, photons emitted.
void setLightSettings(const OxBrickParam* sampleMode, const OxBrickParam* illumination, OxBrickSet* set);

// The settings of the caustic and the indirect light: no photons emitted,
// sampling strategy, illumination tokens, visible to photons.
void setPhotonLightSettings(const OxBrickParam* sampleMode, const OxBrickParam* illumination, OxBrickSet* set,
                            OxRenderer* renderer);
// The attribute "visibility" "integer photon" 1 on the renderer.
void makeVisibleToPhotons(OxRenderer* renderer);

} // namespace OxLightRoot
