/*
 * Builds a brick whose shader code is two assignments: the image variable to the string output and
 * the parameter's colour variable to the value output. The constructor registers the member
 * pointers first and then creates the outputs and the image; the base constructor has already made
 * the selector. After a change of type the base calls back, so that the value output takes the
 * matching type.
 */
#include "oximagestringbrick.h"

#include "math/oxtypedinputs.h"
#include "oximageparamtype.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxscript.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxImageStringBrick::OxImageStringBrick() : OxImageTypeBrick({"Image String", "Constructed/Helpers"})
{
    OxUndoStackLock lock;
    addMemberPointers(SectionMembers, {m_image, m_stringOut, m_valueOut, m_type}, [this](short index, OxBase* previous) {
        // Index 3 is the place of m_type in the list above; reordering that list means changing
        // this number too.
        if (index == 3)
            watchLoadedType(previous);
    });
    m_stringOut = addOutParameter(OxBrickParam::String, QStringLiteral("imageString"), tr("Image String"), false);
    m_valueOut = addOutParameter(OxBrickParam::Color, QStringLiteral("value"), tr("Value"), false);
    m_image = OxImageParamType::addImage(this, tr("Image"));
}

OxShaderString* OxImageStringBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    OxScript script;
    script.addLine(QStringLiteral("%1=%2;").arg(var("imageString"), var("image")), 0);
    script.addLine(QStringLiteral("%1=%2;").arg(var("value"), var("color")), 0);
    return new OxShaderString(script.getCode());
}

// The value output follows the image parameter: a float strength or a colour.
void OxImageStringBrick::imageTypeChanged(int type)
{
    if (m_valueOut)
        m_valueOut->setType(type == 0 ? OxBrickParam::Color : OxBrickParam::Float);
}
