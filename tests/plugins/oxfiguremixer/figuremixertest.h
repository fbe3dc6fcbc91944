#pragma once

#include "oxarmfigure.h"
#include "oxfiguremixerhub.h"

#include <QList>
#include <QObject>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

class OxFloatProperty;
class OxSkeleton;
class OxVertexMesh;

namespace oxtest {

// A hub that records the updates it runs and the update events it receives.
class RecordingHub : public OxFigureMixerHub {
public:
    RecordingHub();
    void updateMixedFigure() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QList<int> updatedTargets;
    int updateEvents = 0;
};

// A skeleton in the scene with float properties A, B and C as the figure
// controls of its hub, registered in that order.
struct MixBase {
    explicit MixBase(OxFigureMixerHub* hub);
    OxSkeleton* skeleton;
    OxFigureMixerHub* hub;
    QList<OxFloatProperty*> controls;
};

// A test whose scene is cleared at its end.
class ClearedSceneTest : public ::testing::Test {
protected:
    void TearDown() override;
};

// A case of a table: what it shows and the check that shows it.
struct NamedCheck {
    const char* name;
    std::function<void()> check;
};
// Runs each check in a trace of its name; the scene is cleared after each.
void runChecks(const std::vector<NamedCheck>& checks);

// The largest distance between the vertices of two meshes of one size.
float largestDistance(const OxVertexMesh& a, const OxVertexMesh& b);

// A mix of two arms as the mixer makes it: FigA (radius 2, a Smile of 0.4)
// prepared as the base, FigB (radius 3, a Smile of 1, a deformer at rest,
// its elbow 0.6 across, 1 up and 0.4 back, bend angles 120, 30, 60, 150)
// added, the controls made equal by `mix`.
struct ArmsMix {
    ArmsMix();
    void mix();
    // The figure control named `name` on FigA.
    OxFloatProperty* control(const QString& name) const;
    ArmFigure a;
    ArmFigure b;
    OxFigureMixerHub* hub = nullptr;
};

} // namespace oxtest
