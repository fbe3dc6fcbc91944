// Cameras: Poser's camera names, focal lengths and distances, and the camera
// the document block makes current.
#include "oxpz3importer.h"

#include "ox3dviewport.h"
#include "oxapp.h"
#include "oxbasiccamera.h"
#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxviewport.h"
#include "oxviewportmgr.h"

#include <cstring>

namespace oxpz3cameras {

// Poser's orthographic cameras and the view camera type each stands for.
const struct {
    // Compared as a whole and with case, so a name with an added suffix doesn't match.
    const char* name;
    int type;
} viewCameras[] = {{"SIDE_CAMERA", OxCamera::Left},     {"RIGHT_CAMERA", OxCamera::Right}, {"TOP_CAMERA", OxCamera::Top},
                   {"BOTTOM_CAMERA", OxCamera::Bottom}, {"FRONT_CAMERA", OxCamera::Front}, {"BACK_CAMERA", OxCamera::Back}};

// Cameras whose focal distance is measured to a bone of the figure.
const struct {
    const char* name;
    // Name of the bone as OxSkeleton::findBone is asked for it.
    const char* bone;
} boneCameras[] = {{"FACE_CAMERA", "head"}, {"RHAND_CAMERA", "rHand"}, {"LHAND_CAMERA", "lHand"}, {"POSE_CAMERA", "hip"}};

// Converts Poser's focal lengths to those of a 36 x 24 mm frame.
constexpr double focalFactor = 1.4626;

// The view camera type of an orthographic name; -1 for any other name.
int viewCameraType(const QString& name)
{
    // Callers use the result both as a type and as a test: 0 or above means the name belongs to a
    // fixed view camera and not to a camera node of the scene.
    for (const auto& entry : viewCameras) {
        if (name == QLatin1String(entry.name))
            return entry.type;
    }
    return -1;
}

bool isShadowCamera(const QString& name)
{
    // A prefix test, so numbered names such as "SHADOW_CAM1" count too.
    return name.startsWith(QLatin1String("SHADOW"));
}

OxVec3 localPosition(const OxNode* node)
{
    // Read from the position controls, so it is the node's own translation without that of its
    // parents, unlike getWSPos.
    return OxVec3(node->getXPosControl()->getValue(), node->getYPosControl()->getValue(), node->getZPosControl()->getValue());
}

// The world position of the bone of that name in the last figure that has one.
OxVec3 figureBonePosition(const QString& boneName)
{
    OxVec3 found;
    // The loop goes on after a match on purpose: a later figure replaces an earlier one. If no
    // figure has the bone, the default-constructed vector is returned.
    for (OxNode* node : oxScene->getNodeList()) {
        auto* figure = qobject_cast<OxSkeleton*>(node);
        if (OxBone* bone = figure ? figure->findBone(boneName) : nullptr)
            found = bone->getWSPos();
    }
    return found;
}

void convertFocalLength(OxCamera* camera)
{
    OxFloatProperty* focal = camera->getFocalLengthChannel();
    // Keys are scaled when there are any, otherwise the plain value: a focal length of 38 becomes
    // about 55.58.
    if (camera->isPerspective()) {
        if (focal->getNumKeys() > 0)
            focal->scaleKeys(focalFactor);
        else
            focal->setValue(float(focal->getValue() * focalFactor));
        return;
    }
    // A camera without perspective gets a focal length of 50 at each key time it has, or as its
    // plain value when it has no keys.
    for (int k = 0; k < focal->getNumKeys(); ++k)
        focal->setValue(focal->getKeyTime(k), 50.0f);
    if (focal->getNumKeys() == 0)
        focal->setValue(50.0f);
}

} // namespace oxpz3cameras

using namespace oxpz3cameras;

OxBasicCamera* OxPZ3Importer::cameraForName(const QString& name)
{
    // Shadow cameras and the orthographic names get no node, so callers must expect null.
    if (isShadowCamera(name) || viewCameraType(name) >= 0)
        return nullptr;
    // Also null when the camera found isn't an OxBasicCamera; a new one of the same name is then
    // added to the scene.
    auto* camera = qobject_cast<OxBasicCamera*>(oxScene->findCamera(name));
    if (!camera) {
        camera = new OxBasicCamera(OxCamera::Perspective, false);
        camera->setName(name);
        oxScene->addNode(camera);
    }
    // Each camera may be listed only once, because finishCameras scales per entry: listed twice,
    // 38 would become 55.58 and then about 81.29.
    if (!m_cameras.contains(camera))
        m_cameras.append(camera);
    return camera;
}

// Meant to run once, after the cameras' values and keys have been read, since it multiplies the
// focal lengths in place and leaves the list as it is.
void OxPZ3Importer::finishCameras()
{
    for (OxBasicCamera* camera : qAsConst(m_cameras)) {
        convertFocalLength(camera);
        const char* boneName = nullptr;
        for (const auto& entry : boneCameras) {
            if (camera->objectName() == QLatin1String(entry.name))
                boneName = entry.bone;
        }
        OxVec3 target;
        if (boneName) {
            // A parented camera is measured to its parent, whose position is taken before the
            // camera is detached from it. Only a camera without a parent needs the search through
            // the figures.
            if (OxNode* parent = camera->getNodeParent()) {
                target = parent->getWSPos();
                parent->removeNodeChild(camera, false);
            } else {
                target = figureBonePosition(QLatin1String(boneName));
            }
        }
        // Uses the camera's own translation, which is why the parent is removed first for the
        // cameras tied to a bone.
        camera->setFocalDistance((localPosition(camera) - target).length());
    }
}

bool OxPZ3Importer::parseDocument(char** tokens, int count)
{
    // Lines with other keywords are passed over. Every path returns true, so neither a missing nor
    // an unknown camera stops the read.
    if (std::strcmp(tokens[0], "useCamera") != 0)
        return true;
    if (count < 2) {
        reportWarning(tr("No active camera specified"));
        return true;
    }
    const QString name = resolveStringRes(tokens, 1, count);
    OxViewportMgr* viewports = oxApp->getViewportMgr();
    if (isShadowCamera(name) || !viewports)
        return true;
    OxCamera* camera = nullptr;
    // The orthographic names lead to the viewport manager's own cameras, as cameraForName makes no
    // nodes for them. Other names are looked up in the scene, where the first camera of that name
    // is taken.
    const int type = viewCameraType(name);
    if (type >= 0) {
        camera = viewports->getViewCamera(type);
    } else {
        for (OxCamera* candidate : oxScene->getCameraList()) {
            if (candidate->objectName() == name) {
                camera = candidate;
                break;
            }
        }
    }
    OxViewport* viewport = viewports->getActiveViewport();
    // The view stays as it is when the camera wasn't found or the active viewport isn't a 3D one.
    if (camera && viewport && viewport->get3DViewport())
        viewport->get3DViewport()->setCamera(camera);
    return true;
}
