/*
 * Generates a surface shader body that bakes one of three colour inputs into a file. The code
 * comes in pieces that must be joined in order: getShaderCodeCall opens the block and the first
 * branch, then getScopedShaderCodeCall closes one branch and opens the next for scopes 0 and 1,
 * and adds the bake call for scope 2. kBakeBranches ties each scope to its input and drives both
 * the constructor and those pieces. The render settings separately control how secondary rays see
 * the surface.
 */
#include "oxbakebrick.h"

#include "oxbrickparam.h"
#include "oxbrickset.h"
#include "oxdefaultinparam.h"
#include "oxnode.h"
#include "oxproperty.h"
#include "oxpropertyparam.h"
#include "oxrenderer.h"
#include "oxscript.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"
#include "surface/oxsurfacerendercalls.h"

#include <iterator>

using namespace OxSurfaceRenderCalls;

namespace {
const QString kAcceptShadows = QStringLiteral("acceptShadows");
const QString kNoShadows = QStringLiteral("__noshadows");
// The generated code tests BakeFileName and BakeType by these exact names, so a rename here must
// be repeated in the shader text below.
const OxClassToken kBakeTokens[] = {{"BakeFileName", OxBrickParam::String, "\"\""}, {"BakeType", OxBrickParam::String, "\"\""}};
const OxClassToken kNoBakeToken = {"", OxBrickParam::String, "\"\""};
const int kBakeScopes = 3;

// Per scope: the input it bakes, and what follows its branch.
struct BakeBranch {
    const char* input;
    const char* label;
    const char* next;
};
// A row's next opens the branch of the row after it, and row 0 sits in the "Shader" branch opened
// by getShaderCodeCall. Moving a row without moving the conditions would therefore bake the wrong
// input.
const BakeBranch kBakeBranches[kBakeScopes] = {
    {"pattern", QT_TRANSLATE_NOOP("OxBakeBrick", "Pattern"), "else if(BakeType==\"Illumination\"){"},
    {"illumination", QT_TRANSLATE_NOOP("OxBakeBrick", "Illumination"), "else if(BakeType==\"IllumShader\"){"},
    {"fullmaterial", QT_TRANSLATE_NOOP("OxBakeBrick", "Full Material"), nullptr},
};
} // namespace

OxBakeBrick::OxBakeBrick()
    : OxDescribedBrick(
          {"Baker", nullptr, OxBrickSet::Surface, 0, true, kBakeScopes, kBakeTokens, int(std::size(kBakeTokens)), &kNoBakeToken})
{
    OxUndoStackLock lock;
    // The row index becomes the scope of the parameter, which places the network feeding it inside
    // the matching branch.
    for (int scope = 0; scope < kBakeScopes; ++scope) {
        const QString argName = QLatin1String(kBakeBranches[scope].input);
        addColorParameter(QString(), argName, tr(kBakeBranches[scope].label), argName, QColor())->setScope(scope);
    }
    // Only the render settings read it: it never reaches the shader.
    OxPropertyParam* acceptShadows =
        addBoolParameter(QString(), kAcceptShadows, tr("Accept Shadows"), QStringLiteral("Accept Shadows"), true, true);
    acceptShadows->setShaderParameter(false);
    acceptShadows->setConnectable(false);
    acceptShadows->getParamProperty()->setHidden(true);
    addDefaultInParameter(OxBrickParam::Float, QStringLiteral("s"), tr("S"), QStringLiteral("s"));
    addDefaultInParameter(OxBrickParam::Float, QStringLiteral("t"), tr("T"), QStringLiteral("t"));
    addDefaultInParameter(OxBrickParam::Float, QStringLiteral("rootSettings"), tr("Root Settings"), QStringLiteral("0"))
        ->setPublished(false);
}

bool OxBakeBrick::isActiveInShadowPass() const
{
    return false;
}

bool OxBakeBrick::isActiveInBeautyPass() const
{
    return false;
}

bool OxBakeBrick::isActiveInBakePass() const
{
    return true;
}

OxShaderString* OxBakeBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    // Two braces stay open at the end of this text, the file name test and the "Shader" branch;
    // the scoped pieces close them. result, curS and curT are declared before the branches so that
    // the bake call after them can still see them.
    OxScript script;
    script.addLine(QStringLiteral("if(BakeFileName!=\"\"){"));
    script.addLine(QStringLiteral("color result = 0;"));
    script.addLine(QStringLiteral("float curS = %1;").arg(getVarName(QStringLiteral("s"), varCallNames, varArgNames)));
    script.addLine(QStringLiteral("float curT = %1;").arg(getVarName(QStringLiteral("t"), varCallNames, varArgNames)));
    script.addLine(QStringLiteral("if(BakeType==\"Shader\"){"));
    return new OxShaderString(script.getCode());
}

OxShaderString* OxBakeBrick::getScopedShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames,
                                                     int scope) const
{
    OxScript script;
    // A scope outside 0 to 2 yields an empty code object, which also keeps the table index in
    // range.
    if (scope < 0 || scope >= kBakeScopes)
        return new OxShaderString(script.getCode());
    const BakeBranch& branch = kBakeBranches[scope];
    script.addLine(QStringLiteral("result = %1;").arg(getVarName(QLatin1String(branch.input), varCallNames, varArgNames)));
    script.addLine(QStringLiteral("}"));
    if (branch.next) {
        script.addLine(QLatin1String(branch.next));
    } else {
        // This runs after the whole if/else chain, so a BakeType that matches no branch bakes the
        // initial 0. The brace added next ends the file name test.
        script.addLine(QStringLiteral("bake(BakeFileName,curS,curT,result);"));
        script.addLine(QStringLiteral("}"));
    }
    return new OxShaderString(script.getCode());
}

void OxBakeBrick::setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer)
{
    if (!set || !renderer)
        return;
    const bool acceptsShadows = floatValue(findParameterByArg(kAcceptShadows)) != 0.0f;
    float white[3] = {1, 1, 1};
    renderer->DiColor(white);
    renderer->DiOpacity(white);
    const OxNode* node = renderer->getCurrentNode();
    // Only a node that casts shadows is visible to transmission rays, and its shader is then run
    // to find the opacity. With no current node, transmission is switched off.
    if (node && node->castsShadow()) {
        setInteger(renderer, "visibility", "integer transmission", 1);
        setString(renderer, "shade", "string transmissionhitmode", "shader");
    } else {
        setInteger(renderer, "visibility", "integer transmission", 0);
    }
    setInteger(renderer, "visibility", "integer diffuse", 1);
    setInteger(renderer, "visibility", "integer specular", 1);
    setInteger(renderer, "visibility", "integer photon", 1);
    setString(renderer, "shade", "string diffusehitmode", "shader");
    // The token is the inverse of the option: accepting shadows gives 0, refusing them gives 1.
    set->setFloatToken(kNoShadows, acceptsShadows ? 0.0f : 1.0f);
}
