/*
 * This code builds the fixtures of the mixer tests: a hub that records its updates, a bare
 * skeleton with three controls, and a mix of two arms. The fixtures put their figures into the
 * global `oxScene`, so `ClearedSceneTest` and `runChecks` empty it between uses. `ArmsMix` only
 * builds the two arms, and its hub stays null until `mix` has run.
 */
#include "figuremixertest.h"

#include "oxaddfigure.h"
#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxmixbase.h"
#include "oxposerbendparam.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxvertexmesh.h"
#include "oxwarpen.h"
#include "oxwarpenmodifier.h"

#include <QEvent>
#include <algorithm>
#include <gtest/gtest.h>

namespace oxtest {

RecordingHub::RecordingHub()
{
    // The hub filters its own events, so it sees each one before its `event` handler does.
    installEventFilter(this);
}

void RecordingHub::updateMixedFigure()
{
    // The target is noted before the base update runs, so a change made by that update can't alter
    // the record.
    updatedTargets << getFigureToUpdate();
    OxFigureMixerHub::updateMixedFigure();
}

bool RecordingHub::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == kUpdateEvent)
        ++updateEvents;
    // Returning false lets the event go on to the hub, which still has to act on it.
    return false;
}

MixBase::MixBase(OxFigureMixerHub* mixHub) : skeleton(new OxSkeleton(QStringLiteral("Base"))), hub(mixHub)
{
    oxScene->addNode(skeleton);
    for (const char* name : {"A", "B", "C"}) {
        auto* control = new OxFloatProperty(QLatin1String(name), false, true);
        control->setLabel(QStringLiteral("Figure %1").arg(QLatin1String(name)));
        control->setPath(QStringLiteral("/Figure Mix"));
        // The shares sum to one before the hub is given any of the controls.
        control->setValue(1.0f / 3.0f);
        skeleton->addProperty(control);
        controls << control;
    }
    hub->setName(QLatin1String(OxFigureMixerHub::kDataName));
    skeleton->addDataItem(hub);
    for (OxFloatProperty* control : qAsConst(controls))
        hub->addControl(control);
}

namespace {

ArmFigure::Parts armParts(float radius, float smile, bool warpen)
{
    ArmFigure::Parts parts;
    parts.radius = radius;
    parts.smileMorph = true;
    parts.smile = smile;
    parts.warpen = warpen;
    return parts;
}

} // namespace

void ClearedSceneTest::TearDown()
{
    oxScene->clear();
}

void runChecks(const std::vector<NamedCheck>& checks)
{
    for (const NamedCheck& c : checks) {
        SCOPED_TRACE(c.name);
        // A fatal assertion leaves only the check itself, so the scene is still cleared and the
        // next check runs.
        c.check();
        oxScene->clear();
    }
}

float largestDistance(const OxVertexMesh& a, const OxVertexMesh& b)
{
    float largest = 0.0f;
    for (int i = 0; i < a.getNumVertices(); ++i)
        largest = std::max(largest, (a.getVertex(i) - b.getVertex(i)).length());
    return largest;
}

ArmsMix::ArmsMix() : a(QStringLiteral("FigA"), armParts(2.0f, 0.4f, false)), b(QStringLiteral("FigB"), armParts(3.0f, 1.0f, true))
{
    b.forearm->setOrigin(OxVec3(0.6f, 11.0f, -0.4f));
    b.bend->setAngles(120.0f, 30.0f, 60.0f, 150.0f);
    b.warpen->getModifier(0)->getValueChannel()->setValue(0.0f);
}

void ArmsMix::mix()
{
    prepareMixBase(a.skeleton);
    // The hub is looked up after `prepareMixBase`, which has to have put one on the base by then.
    hub = qobject_cast<OxFigureMixerHub*>(a.skeleton->findDataItem(QLatin1String(OxFigureMixerHub::kDataName)));
    addFigureToMix(a.skeleton, b.skeleton);
    hub->setControlsEqual();
}

OxFloatProperty* ArmsMix::control(const QString& name) const
{
    return qobject_cast<OxFloatProperty*>(a.skeleton->findProperty(name));
}

} // namespace oxtest
