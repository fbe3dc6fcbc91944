/*
 * Builds a camera with two brick sets and issues both whenever the render globals are set.
 */
#include "oxbrickcamera.h"

#include "oxbrickset.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxscene.h"

// The order of this list fixes the set indexes: the imager must stay at 0 and the atmosphere at 1
// to match SetIndex.
OxBrickCamera::OxBrickCamera() : OxBrickUserElement({{OxBrickSet::Imager}, {OxBrickSet::Atmosphere}}) {}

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
    // The base camera's globals go out before either brick set.
    OxBasicCamera::setRenderGlobals(settings);
    issueBrickSet(settings, ImagerSet);
    issueBrickSet(settings, AtmosphereSet);
}
