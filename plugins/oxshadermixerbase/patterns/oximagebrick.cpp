#include "oximagebrick.h"

#include "math/oxtypedinputs.h"
#include "oximageparamtype.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxshaderfragments.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxImageBrick::OxImageBrick() : OxImageTypeBrick({"Image", "Patterns/"})
{
    OxUndoStackLock lock;
    setClassFragment("texturecall");
    addMemberPointers(SectionMembers, {m_image, m_s, m_t, m_colorOut, m_alphaOut, m_type}, [this](short index, OxBase* previous) {
        if (index == 5)
            watchLoadedType(previous);
    });
    m_colorOut = addOutParameter(OxBrickParam::Color, QStringLiteral("outColor"), tr("Color"), false);
    m_alphaOut = addOutParameter(OxBrickParam::Float, QStringLiteral("outAlpha"), tr("Alpha"), false);
    // The map reaches the code as a second argument, "image", after the colour.
    m_image = OxImageParamType::addImage(this, tr("Image"));
    m_s = addDefaultInParameter(OxBrickParam::Float, QStringLiteral("s"), tr("S"), QStringLiteral("s"));
    m_t = addDefaultInParameter(OxBrickParam::Float, QStringLiteral("t"), tr("T"), QStringLiteral("t"));
}

// The compiler's first list holds the brick's arguments in parameter order,
// the map's file name right after the colour it is multiplied into.
OxShaderString* OxImageBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    Q_UNUSED(varArgNames)
    return new OxShaderString(QStringLiteral("oxImageTexture(") + varCallNames.join(QLatin1Char(',')) + QStringLiteral(");"));
}
