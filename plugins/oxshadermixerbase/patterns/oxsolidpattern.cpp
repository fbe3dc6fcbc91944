/*
 * Holds what a solid pattern brick needs to write its shader code and to store its point input.
 * The owning brick calls addPointInput once it can add parameters, and passes its section handling
 * on to loadSection, setPointer and save. These agree on one section with one pointer, the point
 * input at index 0.
 */
#include "oxsolidpattern.h"

#include "math/oxtypedinputs.h"
#include "oxassertcast.h"
#include "oxbrickparam.h"
#include "oxdefaultinparam.h"
#include "oxobjectspace.h"
#include "oxoutfile.h"
#include "oxshaderbrick.h"
#include "oxshaderfragments.h"
#include "oxshaderstring.h"

// The three texts are kept as pointers, not copied, so they have to outlive the pattern, as string
// literals do.
OxSolidPattern::OxSolidPattern(const char* fragment, const char* function, const char* pointName, const QStringList& arguments)
    : m_fragment(fragment), m_function(function), m_pointName(pointName), m_arguments(arguments)
{
}

OxDefaultInParam* OxSolidPattern::addPointInput(OxShaderBrick& brick, const QString& label, const QString& expression)
{
    m_pointInput = brick.addDefaultInParameter(OxBrickParam::Point, QLatin1String(m_pointName), label, expression);
    return m_pointInput;
}

bool OxSolidPattern::loadSection(OxInFile* file, short id) const
{
    if (id != SectionMembers)
        return false;
    OxTypedInputs::readMemberPointers(file);
    return true;
}

bool OxSolidPattern::setPointer(short id, short index, OxBase* object)
{
    if (id != SectionMembers)
        return false;
    // Another index in this section is ignored but still reported as handled.
    if (index == 0)
        m_pointInput = OxAssertCast<OxDefaultInParam>(object);
    return true;
}

void OxSolidPattern::save(OxOutFile* file) const
{
    file->startSection(SectionMembers);
    file->writePointer(m_pointInput, 0);
    file->endSection();
}

OxShaderString* OxSolidPattern::classCode() const
{
    return new OxShaderString(lookupShaderFragment(m_fragment));
}

OxShaderString* OxSolidPattern::call(const OxShaderBrick& brick, const QStringList& varCallNames,
                                     const QStringList& varArgNames) const
{
    const auto var = [&](const QString& name) { return brick.getVarName(name, varCallNames, varArgNames); };
    // The scale applies after the move to object space: function f, point P and an argument a give
    // f(transform("object",P)* scale,a);
    QString code = QLatin1String(m_function) + QLatin1Char('(') +
                   OxObjectSpace::point(m_pointInput, var(QLatin1String(m_pointName))) +
                   QStringLiteral("* %1").arg(var(QStringLiteral("scale")));
    for (const QString& argument : m_arguments)
        code += QStringLiteral(",%1").arg(var(argument));
    return new OxShaderString(code + QStringLiteral(");"));
}
