/*
 * Gives tests a six-axis device driven by Ox3DMouseFeeder in place of a real driver, and a scene
 * camera in the active view for it to move. SetUp() prepares the feeder before it makes the
 * Ox3DConnexion, whose device connects while it is being made. Motions and time-outs are delivered
 * at once, so tests need not wait for either.
 */
#include "sixaxisdevicetest.h"

#include "ox3dconnexion.h"
#include "ox3dconnexiondevice.h"
#include "ox3ddevicetimeout.h"
#include "ox3dmousefeeder.h"
#include "ox3dviewport.h"
#include "oxapp.h"
#include "oxcamera.h"
#include "oxmainwindow.h"
#include "oxscene.h"
#include "oxviewport.h"
#include "oxviewportmgr.h"

#include <QCoreApplication>
#include <QTimerEvent>
#include <cmath>

void SixAxisDeviceTest::SetUp()
{
    MainWindowTest::SetUp();
    Ox3DMouseFeeder::reset();
    Ox3DMouseFeeder::setDeviceType(6);
    Ox3DMouseFeeder::setConnectSucceeds(true);
    connexion = std::make_unique<Ox3DConnexion>();
    device = connexion->getDevice();
    camera = new OxCamera(QStringLiteral("Orbiting Camera"));
    oxScene->addNode(camera);
    camera->setWSPos(OxVec3(30.0f, 40.0f, 200.0f));
    camera->aimAt(OxVec3(0.0f, 10.0f, 0.0f));
    camera->setFocalDistance(150.0f);
    window->getViewportMgr()->getActiveViewport()->get3DViewport()->setCamera(camera);
}

void SixAxisDeviceTest::TearDown()
{
    // The device goes first, while the feeder and the main window it works with still stand.
    connexion.reset();
    Ox3DMouseFeeder::reset();
    MainWindowTest::TearDown();
}

void SixAxisDeviceTest::feed(const OxVec3& axis, double angle, const OxVec3& T)
{
    // The fourth value of the translation is its length, worked out in double: (3, 4, 0) gives 5.
    const double length = std::sqrt(double(T.x) * T.x + double(T.y) * T.y + double(T.z) * T.z);
    Ox3DMouseFeeder::queueSample({axis.x, axis.y, axis.z, angle}, {T.x, T.y, T.z, length});
    Ox3DMouseFeeder::deliverQueued();
}

OxNode* SixAxisDeviceTest::addSelectedProp()
{
    auto* prop = new OxNode(QStringLiteral("Box"));
    oxScene->addNode(prop);
    oxScene->setPrimarySelection(prop);
    return prop;
}

void SixAxisDeviceTest::fireTimeout()
{
    Ox3DDeviceTimeout* timeout = device->getTimeout();
    // Without a time-out object there is nothing to fire; the assertion ends this helper only, not
    // the calling test.
    ASSERT_NE(timeout, nullptr);
    // Carries the time-out's own timer id, as an event from its running timer would.
    QTimerEvent event(timeout->getTimerId());
    QCoreApplication::sendEvent(timeout, &event);
}
