#include "figuremixertest.h"

#include "oxfloatproperty.h"
#include "oxscene.h"
#include "oxskeleton.h"

#include <QEvent>

namespace oxtest {

RecordingHub::RecordingHub()
{
    installEventFilter(this);
}

void RecordingHub::updateMixedFigure()
{
    updatedTargets << getFigureToUpdate();
    OxFigureMixerHub::updateMixedFigure();
}

bool RecordingHub::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == kUpdateEvent)
        ++updateEvents;
    return false;
}

MixBase::MixBase(OxFigureMixerHub* mixHub) : skeleton(new OxSkeleton(QStringLiteral("Base"))), hub(mixHub)
{
    oxScene->addNode(skeleton);
    for (const char* name : {"A", "B", "C"}) {
        auto* control = new OxFloatProperty(QLatin1String(name), false, true);
        control->setLabel(QStringLiteral("Figure %1").arg(QLatin1String(name)));
        control->setPath(QStringLiteral("/Figure Mix"));
        control->setValue(1.0f / 3.0f);
        skeleton->addProperty(control);
        controls << control;
    }
    hub->setName(QLatin1String(OxFigureMixerHub::kDataName));
    skeleton->addDataItem(hub);
    for (OxFloatProperty* control : qAsConst(controls))
        hub->addControl(control);
}

} // namespace oxtest
