/*
 * Supplies a brick that returns null as its shader call, and makes new, empty groups marked as
 * editor copies.
 */
#include "oxbrickgroup.h"

#include "oxinfile.h"
#include "oxoutfile.h"

OxBrickGroup::OxBrickGroup() : OxBrickUserElement({}) {}

OxShaderString* OxBrickGroup::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    Q_UNUSED(varCallNames)
    Q_UNUSED(varArgNames)
    return nullptr;
}

IOxBrickUser* OxBrickGroup::createNewUser()
{
    auto* group = new OxBrickGroup;
    group->setEditorCopy(true);
    return group;
}
