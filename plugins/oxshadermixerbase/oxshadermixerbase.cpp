/*
 * Turns a default material into a network of connected bricks. The public slot makes the surface
 * root and the material brick, adds a tiler if there are maps, copies the single values, and then
 * calls the helpers for displacement and reflection. copyMaterialProperty is the step they share:
 * it carries value, attributes, name and map from a control to a brick input, and may add an image
 * brick on the way. The material brick has to exist before the reflection helper runs, because
 * that helper feeds its inputs. copyMaterialProperty renames a control that has a map, so the
 * default material is changed as well.
 */
#include "oxshadermixerbase.h"

#include "oxboolproperty.h"
#include "oxbrickmaterial.h"
#include "oxcolorproperty.h"
#include "oxdefaultinparam.h"
#include "oxdefaultmaterial.h"
#include "oxenumproperty.h"
#include "oxfloatproperty.h"
#include "oximageproperty.h"
#include "oxoutparam.h"
#include "oxpropertyparam.h"
#include "oxpropertysettings.h"
#include "patterns/oximagebrick.h"
#include "patterns/oxtilerbrick.h"
#include "surface/oxdefaultenvironmentmapbrick.h"
#include "surface/oxdefaultmaterialbrick.h"
#include "surface/oxdisplacebrick.h"
#include "surface/oxnormalmapbrick.h"
#include "surface/oxrefractreflectbrick.h"
#include "surface/oxsimplesurfacebrick.h"
#include "surface/oxstandarddisplacebrick.h"
#include "surface/oxtracebrick.h"

#include <QtGlobal>
#include <initializer_list>
#include <utility>

namespace {

// Makes a brick of type T and hands it to the material, which owns it.
template <class T> T* addNewBrick(OxBrickMaterial* brickMat)
{
    auto* brick = new T;
    brickMat->addBrick(brick);
    return brick;
}

// qobject_cast yields null for a parameter of another class and the callers use the result
// directly, so argName has to be the exact argument name of a property parameter.
OxPropertyParam* propertyParam(const OxShaderBrick* brick, const QString& argName)
{
    return qobject_cast<OxPropertyParam*>(brick->findParameterByArg(argName));
}

void hideParam(const OxPropertyParam* param)
{
    param->getParamProperty(0)->setHidden(true);
}

// The test is strict: a strength that is 0, negative or not a number counts as off, and an
// unmapped colour with such a strength gets no brick.
bool isAboveZero(const OxFloatProperty* property)
{
    return property->getValue() > 0.0f;
}

// The grey level (0 to 255) of an opacity; one that is not a number is white.
int opacityGrey(double opacity)
{
    const float value = float(opacity);
    // The direction of this comparison matters. It is false for a value that is not a number,
    // which therefore becomes 1 and ends as 255; written as value > 1.0f ? 1.0f : value, it would
    // let such a value reach the int conversion, where the result is undefined.
    const float capped = value < 1.0f ? value : 1.0f;
    const float level = capped < 0.0f ? 0.0f : capped;
    // Truncates instead of rounding: 0.5 gives 127.5 and so 127. An opacity of 1.7 was capped to 1
    // and gives 255, and -0.2 was raised to 0.
    return int(level * 255.0);
}

} // namespace

OxShaderMixerBase::OxShaderMixerBase() : OxPlugin(QStringLiteral("ShaderMixer Base"), QString(), QString(), 0) {}

int OxShaderMixerBase::buildDefaultMaterial(OxBrickMaterial* brickMat, OxDefaultMaterial* defaultMaterial)
{
    if (!brickMat || !defaultMaterial) {
        qWarning("OxShaderMixerBase::buildDefaultMaterial needs a brick material and a default material");
        return 0;
    }
    auto* surface = addNewBrick<OxSimpleSurfaceBrick>(brickMat);
    surface->getBrickSettings().insert(QStringLiteral("AutoArrange"), true);
    auto* materialBrick = addNewBrick<OxDefaultMaterialBrick>(brickMat);
    // A link can be made from either end: here the input is given the output, while the
    // displacement helper calls addConnection on the output.
    surface->findParameterByArg(QStringLiteral("c_in"))
        ->addConnection(materialBrick->findParameterByArg(QStringLiteral("ColorOut")));
    surface->findParameterByArg(QStringLiteral("o_in"))
        ->addConnection(materialBrick->findParameterByArg(QStringLiteral("OpacityOut")));
    materialBrick->getLightingModelControl()->copyValueFrom(defaultMaterial->getSurfaceTypeControl());

    using Copies = std::initializer_list<std::pair<const char*, OxNumericProperty*>>;
    const auto copyAll = [&](const Copies& copies, OxShaderBrick* brick, OxTilerBrick* tiler) {
        for (const auto& [argName, source] : copies)
            copyMaterialProperty(QLatin1String(argName), source, brick, brickMat, tiler);
    };
    QList<OxTexture*> maps;
    defaultMaterial->getAllMaps(maps);
    OxTilerBrick* tiler = nullptr;
    if (!maps.isEmpty()) {
        tiler = addNewBrick<OxTilerBrick>(brickMat);
        // The tiler's own inputs are copied with a null tiler. Passing the tiler itself would let
        // a map on one of these controls close a loop, from tiler to image brick and back to the
        // tiler.
        copyAll({{"sFreq", defaultMaterial->getHorizontalTilesControl()},
                 {"tFreq", defaultMaterial->getVerticalTilesControl()},
                 {"sOffset", defaultMaterial->getHorizontalOffsetControl()},
                 {"tOffset", defaultMaterial->getVerticalOffsetControl()}},
                tiler, nullptr);
    }
    copyAll({{"DiffuseColor", defaultMaterial->getDiffuseColorControl()},
             {"DiffuseStrength", defaultMaterial->getDiffuseStrengthControl()},
             {"AmbientColor", defaultMaterial->getAmbientColorControl()},
             {"AmbientStrength", defaultMaterial->getAmbientStrengthControl()},
             {"SpecularColor", defaultMaterial->getSpecularColorControl()},
             {"SpecularStrength", defaultMaterial->getSpecularStrengthControl()},
             {"Glossiness", defaultMaterial->getGlossinessControl()},
             {"OpacityColor", defaultMaterial->getOpacityControl()},
             {"SpecularThroughOpacity", defaultMaterial->getMultThroughOpacityControl()}},
            materialBrick, tiler);

    // The displacement bricks hang on a root of their own that is not linked to the surface here,
    // so this step does not need materialBrick; the reflection step feeds two of its inputs.
    buildDefaultDisplacement(brickMat, defaultMaterial);
    buildDefaultReflection(defaultMaterial, brickMat, materialBrick);
    return 0;
}

// Reads the attributes and name of source, deals with the map, then writes target. The brick must
// have a property parameter with this argument name and a numeric property at index 0, since the
// results of both casts are used directly.
void OxShaderMixerBase::copyMaterialProperty(const QString& name, OxNumericProperty* source, OxShaderBrick* brick,
                                             OxBrickMaterial* brickMat, OxTilerBrick* tiler)
{
    OxPropertyParam* param = propertyParam(brick, name);
    auto* target = qobject_cast<OxNumericProperty*>(param->getParamProperty(0));
    OxPropertySettings settings;
    source->getAttributes(&settings);
    // Taken before the map step renames source, so that target gets the original name and not the
    // unique one.
    const QString sourceName = source->getName();
    if (OxTexture* map = source->getMapValue()) {
        // The source keeps the map under a name of its own in the brick material.
        QString uniqueName = sourceName;
        brickMat->isPropertyNameUnique(uniqueName, true);
        source->setName(uniqueName);
        if (target->isMappable()) {
            target->setMap(map);
        } else {
            auto* image = addNewBrick<OxImageBrick>(brickMat);
            image->getTypeControl()->setValue(qobject_cast<OxColorProperty*>(source) ? 0 : 1);
            // The image brick gives a colour; a float input takes the mean of its channels.
            if (!param->addConnection(image->getColorOutParam()))
                qWarning("The image map of \"%s\" cannot feed its brick: %s", qPrintable(sourceName),
                         qPrintable(param->connectionProblem(image->getColorOutParam())));
            qobject_cast<OxNumericProperty*>(image->getImageParam()->getParamProperty(0))->setMap(map);
            if (tiler) {
                // Both texture coordinates come from the one tiler, so its tile counts and offsets
                // act alike on the image bricks linked to it. Without a tiler, s and t are left
                // unconnected.
                tiler->addConnection(tiler->findParameterIndexByArg(QStringLiteral("sout")), image,
                                     image->findParameterIndexByArg(QStringLiteral("s")));
                tiler->addConnection(tiler->findParameterIndexByArg(QStringLiteral("tout")), image,
                                     image->findParameterIndexByArg(QStringLiteral("t")));
            }
        }
    }
    target->setAttributes(&settings);
    target->setName(sourceName);
    target->copyValueFrom(source);
    target->setDoubleValue(source->getDoubleValue());
    // Mapping is only ever turned off here, and only after the attributes have been set, so a
    // source without a map has the last word.
    if (!source->isMapped())
        target->setIsMappable(false);
    auto* colorTarget = qobject_cast<OxColorProperty*>(target);
    // A single number going into a colour input becomes a grey: 0.25 gives 63.75, truncated to 63,
    // and so QColor(63, 63, 63, 255). This comes last so that the grey replaces what the value
    // copies above left in the target.
    if (colorTarget && !qobject_cast<OxColorProperty*>(source)) {
        const int grey = opacityGrey(source->getDoubleValue());
        colorTarget->setIsClamped(false);
        colorTarget->setColorValue(QColor(grey, grey, grey, 255));
    }
}

// Builds the chain backwards from the root. normalIn is the input still waiting for a normal:
// first the root's, then that of the stage added last. With all three maps present, the normal
// runs from normal map to displacement to bump to root, while the displaced point goes to both the
// root and the bump stage. With bump alone, only the root's normal is fed and no point is
// connected.
void OxShaderMixerBase::buildDefaultDisplacement(OxBrickMaterial* brickMat, OxDefaultMaterial* material)
{
    OxFloatProperty* bump = material->getBumpControl();
    OxFloatProperty* displacement = material->getDisplacementControl();
    OxImageProperty* normalMap = material->getNormalValueMapControl();
    // Amounts without a map do not count: a displacement value with no map on it builds nothing,
    // not even the root.
    if (!bump->isMapped() && !displacement->isMapped() && !normalMap->getValue())
        return;
    auto* root = addNewBrick<OxDisplaceBrick>(brickMat);
    hideParam(root->getMax());
    OxBrickParam* normalIn = root->getNIn();
    OxBrickParam* bumpPointIn = nullptr;
    // Captures by reference, so each call connects to the normalIn of that moment; a capture by
    // value would tie both stages to the root. The null tiler means that image bricks made here
    // are not tiled.
    const auto addStage = [&](OxFloatProperty* amount, OxFloatProperty* min, OxFloatProperty* max) {
        auto* stage = addNewBrick<OxStandardDisplaceBrick>(brickMat);
        copyMaterialProperty(QStringLiteral("displace"), amount, stage, brickMat, nullptr);
        copyMaterialProperty(QStringLiteral("min"), min, stage, brickMat, nullptr);
        copyMaterialProperty(QStringLiteral("max"), max, stage, brickMat, nullptr);
        hideParam(propertyParam(stage, QStringLiteral("strength")));
        stage->getNOutput()->addConnection(normalIn);
        return stage;
    };
    if (bump->isMapped()) {
        OxStandardDisplaceBrick* stage = addStage(bump, material->getBumpMinControl(), material->getBumpMaxControl());
        bumpPointIn = stage->getPIn();
        normalIn = stage->getNIn();
    }
    if (displacement->isMapped()) {
        OxStandardDisplaceBrick* stage =
            addStage(displacement, material->getDisplacementMinControl(), material->getDisplacementMaxControl());
        // The bump is worked out on the displaced surface.
        stage->getPOutput()->addConnection(root->getPIn());
        // Set only if a bump stage was made, which is why bump has to be handled before
        // displacement.
        if (bumpPointIn)
            stage->getPOutput()->addConnection(bumpPointIn);
        normalIn = stage->getNIn();
    }
    if (OxTexture* image = normalMap->getValue()) {
        auto* normalBrick = addNewBrick<OxNormalMapBrick>(brickMat);
        OxPropertySettings settings;
        normalMap->getAttributes(&settings);
        // Copied directly and not through copyMaterialProperty, so normalMap keeps its name in the
        // default material and no image brick is made.
        auto* mapProperty = qobject_cast<OxImageProperty*>(normalBrick->getMapParam()->getParamProperty(0));
        mapProperty->setAttributes(&settings);
        mapProperty->setValue(image);
        mapProperty->setName(normalMap->getName());
        normalBrick->getNOutput()->addConnection(normalIn);
    }
}

// Settles refraction before reflection, because reflection may share its brick. Unmapped strengths
// of 0.5 for refraction and 0.3 for reflection give one OxRefractReflectBrick feeding both inputs;
// 0 and 0.3 give an OxTraceBrick for the reflection alone. A mapped colour gets an environment map
// brick of its own.
void OxShaderMixerBase::buildDefaultReflection(OxDefaultMaterial* material, OxBrickMaterial* brickMat,
                                               OxDefaultMaterialBrick* materialBrick)
{
    OxPropertyParam* reflectionIn = propertyParam(materialBrick, QStringLiteral("ReflectionColor"));
    OxPropertyParam* refractionIn = propertyParam(materialBrick, QStringLiteral("RefractionColor"));
    hideParam(reflectionIn);
    hideParam(refractionIn);
    OxFloatProperty* reflectionStrength = material->getReflectionStrengthControl();
    OxFloatProperty* refractionStrength = material->getRefractionStrengthControl();
    OxColorProperty* refractionColor = material->getRefractionColorControl();
    OxColorProperty* reflectionColor = material->getReflectionColorControl();
    // Used for a mapped colour whatever its strength, so a strength of 0 still makes the brick and
    // is copied to it.
    const auto addEnvironment = [&](OxColorProperty* color, OxFloatProperty* strength, OxPropertyParam* into) {
        auto* environment = addNewBrick<OxDefaultEnvironmentMapBrick>(brickMat);
        copyMaterialProperty(QStringLiteral("mapColor"), color, environment, brickMat, nullptr);
        copyMaterialProperty(QStringLiteral("strength"), strength, environment, brickMat, nullptr);
        environment->findParameterByArg(QStringLiteral("envColor"))->addConnection(into);
    };

    // Stays null when refraction is mapped or off, which sends an unmapped reflection to a trace
    // brick below.
    OxRefractReflectBrick* refractReflect = nullptr;
    if (refractionColor->isMapped()) {
        addEnvironment(refractionColor, refractionStrength, refractionIn);
    } else if (isAboveZero(refractionStrength)) {
        refractReflect = addNewBrick<OxRefractReflectBrick>(brickMat);
        // No reflection unless the reflection below asks for it.
        qobject_cast<OxFloatProperty*>(propertyParam(refractReflect, QStringLiteral("reflectStrength"))->getParamProperty(0))
            ->setValue(0.0f);
        copyMaterialProperty(QStringLiteral("refractStrength"), refractionStrength, refractReflect, brickMat, nullptr);
        copyMaterialProperty(QStringLiteral("refractTint"), refractionColor, refractReflect, brickMat, nullptr);
        copyMaterialProperty(QStringLiteral("eta"), material->getIndexOfRefractionControl(), refractReflect, brickMat, nullptr);
        refractionIn->addConnection(refractReflect->findParameterByArg(QStringLiteral("refractColor")));
    }

    if (reflectionColor->isMapped()) {
        addEnvironment(reflectionColor, reflectionStrength, reflectionIn);
    } else if (isAboveZero(reflectionStrength) && refractReflect) {
        copyMaterialProperty(QStringLiteral("reflectStrength"), reflectionStrength, refractReflect, brickMat, nullptr);
        copyMaterialProperty(QStringLiteral("reflectTint"), reflectionColor, refractReflect, brickMat, nullptr);
        reflectionIn->addConnection(refractReflect->findParameterByArg(QStringLiteral("reflectColor")));
    } else if (isAboveZero(reflectionStrength)) {
        auto* trace = addNewBrick<OxTraceBrick>(brickMat);
        copyMaterialProperty(QStringLiteral("strength"), reflectionStrength, trace, brickMat, nullptr);
        copyMaterialProperty(QStringLiteral("tint"), reflectionColor, trace, brickMat, nullptr);
        reflectionIn->addConnection(trace->findParameterByArg(QStringLiteral("raycolor")));
    }
}
