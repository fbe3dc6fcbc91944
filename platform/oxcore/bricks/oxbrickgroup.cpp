#include "oxbrickgroup.h"

#include "oxinfile.h"
#include "oxoutfile.h"

OxBrickGroup::OxBrickGroup() : OxDefaultBrickUser(this, {}) {}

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

void OxBrickGroup::getAttributes(OxSettings* settings)
{
    OxShaderBrick::getAttributes(settings);
    writeBricks(settings);
}

OxElement* OxBrickGroup::setAttributes(const OxSettings* settings)
{
    OxShaderBrick::setAttributes(settings);
    readBricks(settings);
    return this;
}

void OxBrickGroup::save(OxOutFile* file)
{
    OxShaderBrick::save(file);
    saveBricks(file, SectionBricks);
}

bool OxBrickGroup::loadSection(OxInFile* file, short id)
{
    if (id != SectionBricks)
        return OxShaderBrick::loadSection(file, id);
    loadBricks(file);
    return true;
}
