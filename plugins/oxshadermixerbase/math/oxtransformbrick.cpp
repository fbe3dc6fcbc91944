/*
 * Emits a call that converts a point between two spaces selected by name, and stores both
 * selectors in one member section. On loading, loadSection only consumes the pointers, and the
 * objects arrive through setPointer with their index. Other sections go to OxShaderBrick.
 */
#include "oxtransformbrick.h"

#include "oxbrickparam.h"
#include "oxoutfile.h"
#include "oxshaderstring.h"
#include "oxtransformparts.h"
#include "oxtypedinputs.h"
#include "oxundostacklock.h"

OxTransformBrick::OxTransformBrick()
    : OxDescribedBrick({"Transform", "Math/"}), m_fromSpace(this, SectionMembers, OxTransformParts::spaces(), 0),
      m_toSpace(this, SectionMembers, OxTransformParts::spaces(), 1)
{
    OxUndoStackLock lock;
    m_fromSpace.add(QStringLiteral("fromSpace"), tr("From"));
    m_toSpace.add(QStringLiteral("toSpace"), tr("To"));
    // Value 1 is "object" in spaces(), so a new brick converts to object space.
    m_toSpace.property()->setValue(1);
    addDefaultInParameter(OxBrickParam::Point, QStringLiteral("inPoint"), tr("Input"), QStringLiteral("P"));
    addOutParameter(OxBrickParam::Point, QStringLiteral("outPoint"), tr("Output"), false);
}

bool OxTransformBrick::loadSection(OxInFile* file, short id)
{
    // Both selectors were built with SectionMembers, so asking one answers for both.
    if (!m_fromSpace.ownsSection(id))
        return OxShaderBrick::loadSection(file, id);
    OxTypedInputs::readMemberPointers(file);
    return true;
}

void OxTransformBrick::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (!m_fromSpace.ownsSection(id))
        return OxShaderBrick::setPointer(file, id, index, object);
    // Each selector was given its own index, 0 or 1, at construction and is offered every pointer
    // of the section.
    m_fromSpace.setPointer(index, object);
    m_toSpace.setPointer(index, object);
}

void OxTransformBrick::save(OxOutFile* file)
{
    OxShaderBrick::save(file);
    file->startSection(SectionMembers);
    // The order of writing must match the indexes 0 and 1 of the two selectors.
    m_fromSpace.writePointer(file);
    m_toSpace.writePointer(file);
    file->endSection();
}

OxShaderString* OxTransformBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    return transformCall("transform", varCallNames, varArgNames);
}

OxShaderString* OxTransformBrick::transformCall(const char* function, const QStringList& varCallNames,
                                                const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    // For transform, input P, output q and the spaces current and object this gives
    // q=transform("current","object",P);.
    return new OxShaderString(
        QStringLiteral("%1=%2(\"%3\",\"%4\",%5);")
            .arg(var("outPoint"), QLatin1String(function), m_fromSpace.selectedItem(), m_toSpace.selectedItem(), var("inPoint")));
}
