/*
 * Turns motion samples into edits of one node, grouped into undo steps. beginOperation picks the
 * target by mode and opens the undo hold, applyInput sends each sample to the routine for the
 * current mode, and endOperation closes the edit and names the step. Samples outside an open
 * operation are dropped, so a caller has to begin one first. The private state carries the target,
 * the hold and the timer from one call to the next.
 */
#include "ox3ddevice.h"

#include "ox3ddevicetimeout.h"
#include "ox3dviewport.h"
#include "oxapp.h"
#include "oxcamera.h"
#include "oxfloatproperty.h"
#include "oxmainwindow.h"
#include "oxmatrix3.h"
#include "oxquat.h"
#include "oxscene.h"
#include "oxsettings.h"
#include "oxundostackhold.h"
#include "oxviewport.h"
#include "oxviewportmgr.h"

#include <QPointer>
#include <QtGlobal>

namespace ox3ddevice {

const char kModeKey[] = "Mode";

// Null at any missing link: no application, main window, viewport manager, active viewport or 3D
// view in it.
Ox3DViewport* activeView()
{
    OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr;
    OxViewport* viewport = window && window->getViewportMgr() ? window->getViewportMgr()->getActiveViewport() : nullptr;
    return viewport ? viewport->get3DViewport() : nullptr;
}

// The rotation about the world axis `axis` by -s times `amount`; identity when `amount` is exactly 0.
OxQuat partialRotation(const OxVec3& axis, float amount, float s)
{
    OxQuat rotation;
    if (amount == 0.0f)
        rotation.makeIdentity();
    else
        rotation.setValue(axis, -s * amount);
    return rotation;
}

// The frame the active view looks from: its camera's local rotation, or the
// orientation of the view itself when it looks through no scene camera.
OxQuat viewRotation(const Ox3DViewport* view)
{
    OxVec3 position;
    OxQuat rotation;
    OxMatrix3 scale;
    if (OxCamera* camera = view->getBoundCamera())
        camera->getLocalTransform(position, rotation, scale);
    else
        view->makeRenderCamera()->getLocalTransform(position, rotation, scale);
    return rotation;
}

// Sets the position and rotation channels and leaves the scale as it is.
void setLocalPlacement(OxNode* node, const OxVec3& position, const OxQuat& rotation)
{
    // Per-axis and general scale are read and handed back separately, so neither is multiplied
    // into the other: an axis scale of 2 with a general scale of 0.5 goes back as 2 and 0.5.
    const OxVec3 axisScales(node->getXScaleControl()->getValue(), node->getYScaleControl()->getValue(),
                            node->getZScaleControl()->getValue());
    node->setLocalTransform(position, rotation, OxMatrix3::scaling(axisScales), node->getScaleControl()->getValue());
}

} // namespace ox3ddevice

using namespace ox3ddevice;

struct Ox3DDevice::Private {
    int mode = OrbitCamera;
    bool operating = false;
    // Guarded: the scene may delete the node while the operation is open.
    QPointer<OxNode> target;
    std::unique_ptr<OxUndoStackHold> hold;
    // Made on the first timed operation and then reused. It holds a plain pointer back to the
    // device, and being owned here it goes away with it.
    std::unique_ptr<Ox3DDeviceTimeout> timeout;
};

Ox3DDevice::Ox3DDevice() : d(std::make_unique<Private>()) {}

Ox3DDevice::~Ox3DDevice() = default;

void Ox3DDevice::setMode(int mode)
{
    d->mode = mode;
}

int Ox3DDevice::getMode() const
{
    return d->mode;
}

bool Ox3DDevice::isOperating() const
{
    return d->operating;
}

void Ox3DDevice::setSettings(OxSettings* settings)
{
    // OrbitCamera is also the fallback passed for a missing key.
    const int mode = settings->getIntValue(QLatin1String(kModeKey), OrbitCamera);
    if (mode < OrbitCamera || mode > TransformSceneItem) {
        qWarning("Unrecognized mode in Ox3DDevice::setSettings()");
        return;
    }
    d->mode = mode;
}

void Ox3DDevice::getSettings(OxSettings* settings) const
{
    settings->setIntValue(QLatin1String(kModeKey), d->mode);
}

void Ox3DDevice::getDefaultSettings(OxSettings* settings) const
{
    settings->setIntValue(QLatin1String(kModeKey), OrbitCamera);
}

void Ox3DDevice::beginOperation(bool withTimeout)
{
    if (d->operating) {
        qWarning("Operation already started in Ox3DDevice::beginOperation()");
        return;
    }
    OxNode* target = nullptr;
    if (d->mode == TransformSceneItem) {
        target = oxScene ? oxScene->getPrimarySelection() : nullptr;
    } else {
        if (!oxApp || !oxApp->getInterface())
            return;
        const Ox3DViewport* view = activeView();
        // Camera modes need a scene camera bound to the view; a view without one gives no target
        // and no operation starts.
        target = view ? view->getBoundCamera() : nullptr;
    }
    if (!target)
        return;
    // Set only once a target is known, so isOperating tells a caller whether the begin took
    // effect.
    d->operating = true;
    d->target = target;
    // The hold opens before beginEdit and is accepted after finishEdit, so the whole edit falls
    // inside one undo step.
    d->hold = std::make_unique<OxUndoStackHold>();
    target->beginEdit();
    if (withTimeout) {
        if (!d->timeout)
            d->timeout = std::make_unique<Ox3DDeviceTimeout>(this);
        d->timeout->restart();
    }
}

void Ox3DDevice::endOperation()
{
    if (!d->operating) {
        qWarning("No operation started in Ox3DDevice::endOperation()");
        return;
    }
    d->operating = false;
    // The node may have been deleted meanwhile; the hold below must still be accepted and
    // released.
    if (d->target)
        d->target->finishEdit();
    d->target.clear();
    if (d->hold) {
        d->hold->accept(d->mode == TransformSceneItem ? QStringLiteral("Node Transform") : QStringLiteral("Camera Transform"));
        d->hold.reset();
    }
}

void Ox3DDevice::applyInput(const OxVec3& T, const OxVec3& A, float s)
{
    if (!d->operating)
        return;
    // Each sample pushes the end back by the full interval: samples at 0, 400 and 900 ms let the
    // operation end at about 1900 ms.
    if (d->timeout)
        d->timeout->restart();
    switch (d->mode) {
    case RotateCamera:
        rotateCamera(T, A, s);
        break;
    case TransformSceneItem:
        transformSceneItem(T, A, s);
        break;
    default:
        orbitCamera(T, A, s);
    }
}

Ox3DDeviceTimeout* Ox3DDevice::getTimeout() const
{
    return d->timeout.get();
}

// Swings the camera around its focal point, then shifts it by T along its own axes. A.z is not
// used, so orbiting adds no roll of its own.
void Ox3DDevice::orbitCamera(const OxVec3& T, const OxVec3& A, float s)
{
    auto* camera = qobject_cast<OxCamera*>(d->target.data());
    if (!camera)
        return;
    // All three are read before any setter runs, since the focal point depends on the camera's
    // placement and focal distance.
    const OxQuat q = camera->getWSRot();
    const OxVec3 p = camera->getWSPos();
    const OxVec3 f = camera->getFocalPoint();
    const OxQuat Rx = partialRotation(OxVec3(1.0f, 0.0f, 0.0f), A.x, s);
    const OxQuat Ry = partialRotation(OxVec3(0.0f, 1.0f, 0.0f), A.y, s);
    // Products apply from left to right: out of the camera's turn, pitch about x, back into it,
    // then yaw about the world's y. Pitch thus follows the camera's own x axis while yaw stays
    // upright.
    OxQuat R = q.conjugate();
    R *= Rx;
    R *= q;
    R *= Ry;
    // The offset from the focal point is turned and added back to it; with T zero the distance to
    // that point does not change.
    const OxVec3 position = R.multVec(p - f) + f + q.multVec(T);
    OxQuat rotation = q;
    rotation *= R;
    // Moving along the camera's z changes the focal distance by the same amount: 100 with a T.z of
    // 5 becomes 105.
    camera->setFocalDistance(camera->getFocalDistance() + T.z);
    camera->setWSPos(position);
    camera->setWSRot(rotation);
}

void Ox3DDevice::rotateCamera(const OxVec3& T, const OxVec3& A, float s)
{
    auto* camera = qobject_cast<OxCamera*>(d->target.data());
    if (!camera)
        return;
    const OxQuat q = camera->getWSRot();
    const OxVec3 position = camera->getWSPos() + q.multVec(T);
    OxQuat rotation = q;
    // The axis is given in the camera's frame, so q takes it to world space before the turn is
    // appended. The position is not affected by the turn, just by T.
    rotation *= OxQuat(q.multVec(A), -s);
    camera->setWSPos(position);
    camera->setWSRot(rotation);
}

void Ox3DDevice::transformSceneItem(const OxVec3& T, const OxVec3& A, float s)
{
    OxNode* target = d->target.data();
    const Ox3DViewport* view = oxApp && oxApp->getInterface() ? activeView() : nullptr;
    if (!target || !view)
        return;
    // The sample is relative to what the user sees, so both turn and shift are carried from the
    // view's frame into the scene's.
    const OxQuat c = viewRotation(view);
    OxQuat B = c.conjugate();
    B *= OxQuat(A, -s);
    B *= c;
    OxVec3 t = c.multVec(T);
    // A hidden position channel is not moved. The test comes after the change of frame: with the
    // view a quarter turn about y, a sideways push lands on z and is dropped if Z is hidden.
    if (target->getXPosControl()->isHidden())
        t.x = 0.0f;
    if (target->getYPosControl()->isHidden())
        t.y = 0.0f;
    if (target->getZPosControl()->isHidden())
        t.z = 0.0f;
    OxVec3 position;
    OxQuat rotation;
    OxMatrix3 scale;
    target->getLocalTransform(position, rotation, scale);
    rotation *= B;
    setLocalPlacement(target, position + t, rotation);
}
