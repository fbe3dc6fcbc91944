#pragma once

#include "oxfiguremixerhub.h"

#include <QList>
#include <QObject>

class OxFloatProperty;
class OxSkeleton;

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

} // namespace oxtest
