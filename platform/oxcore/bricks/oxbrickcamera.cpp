#include "oxbrickcamera.h"

#include "oxbrickset.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxscene.h"

OxBrickCamera::OxBrickCamera() : OxDefaultBrickUser(this, {{OxBrickSet::Imager}, {OxBrickSet::Atmosphere}}) {}

IOxBrickUser* OxBrickCamera::createNewUser()
{
    auto* camera = new OxBrickCamera;
    camera->setName(getTypeName());
    camera->setEditorCopy(true);
    return camera;
}

QList<IOxBrickUser*> OxBrickCamera::getSceneUsers() const
{
    QList<IOxBrickUser*> users;
    if (oxScene)
        for (OxNode* node : oxScene->getNodeList())
            if (auto* camera = qobject_cast<OxBrickCamera*>(node))
                users << camera;
    return users;
}

void OxBrickCamera::setRenderGlobals(const OxRenderSettings& settings)
{
    OxBasicCamera::setRenderGlobals(settings);
    issueBrickSet(settings, ImagerSet);
    issueBrickSet(settings, AtmosphereSet);
}

void OxBrickCamera::getAttributes(OxSettings* settings)
{
    OxBasicCamera::getAttributes(settings);
    writeBricks(settings);
}

OxElement* OxBrickCamera::setAttributes(const OxSettings* settings)
{
    OxBasicCamera::setAttributes(settings);
    readBricks(settings);
    return this;
}

void OxBrickCamera::save(OxOutFile* file)
{
    OxBasicCamera::save(file);
    saveBricks(file, SectionBricks);
}

bool OxBrickCamera::loadSection(OxInFile* file, short id)
{
    if (id != SectionBricks)
        return OxBasicCamera::loadSection(file, id);
    loadBricks(file);
    return true;
}
