#include "oxskinbrick.h"

#include "oxbrickparam.h"
#include "oxshaderfragments.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"
#include "patterns/oxpatterncall.h"

OxSkinBrick::OxSkinBrick() : OxDescribedBrick({"Skin", "Lighting/"})
{
    OxUndoStackLock lock;
    setClassFragment("skin");
    const QString noPath = QStringLiteral("");
    addDefaultInParameter(OxBrickParam::Vector, QStringLiteral("In"), tr("In"), QStringLiteral("In"));
    addDefaultInParameter(OxBrickParam::Normal, QStringLiteral("Nn"), tr("Nn"), QStringLiteral("Nn"));
    addColorParameter(noPath, QStringLiteral("skinColor"), tr("Skin Color"), QStringLiteral("skinColor"),
                      QColor(255, 255, 255, 255));
    addColorParameter(noPath, QStringLiteral("sheenColor"), tr("Sheen Color"), QStringLiteral("sheenColor"),
                      QColor(102, 102, 102, 255));
    addColorParameter(noPath, QStringLiteral("scatterColor"), tr("Scatter Color"), QStringLiteral("scatterColor"),
                      QColor(204, 36, 15, 255));
    addFloatParameter(noPath, QStringLiteral("eta"), tr("ETA"), QStringLiteral("eta"), 1.4f, 1.4f, 0.0f, 10.0f, true);
    addFloatParameter(noPath, QStringLiteral("thickness"), tr("Thickness"), QStringLiteral("thickness"), 0.25f, 0.25f);
    addOutParameter(OxBrickParam::Color, QStringLiteral("colorOut"), tr("Color"), false);
}

OxShaderString* OxSkinBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    return OxPatternCall::make(*this, "ox_subsurfaceSkin",
                               {"In", "Nn", "skinColor", "sheenColor", "scatterColor", "eta", "thickness", "colorOut"},
                               varCallNames, varArgNames);
}
