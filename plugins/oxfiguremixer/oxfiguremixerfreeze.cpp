/*
 * Turns the mix on the selected figure into fixed data: executeAction finds the hub among the
 * skeleton's data items and asks for a name, and freeze lets the hub bake the mix before deleting
 * it. The hub has to stay until the baking is done, since it holds the controls with the weights.
 * Without a selection, a skeleton or a hub, the action ends before the dialog opens.
 */
#include "oxfiguremixerfreeze.h"

#include "oxapp.h"
#include "oxfiguremixerhub.h"
#include "oxfreezemixfigdlg.h"
#include "oxmixredrawlock.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxundostacklock.h"

#include <QDir>
#include <QtDebug>

namespace {

// Ends a progress that a failed step left running.
class ProgressEnd {
public:
    ProgressEnd() = default;
    ~ProgressEnd()
    {
        // A step that finished its own progress leaves none active, so nothing is ended twice.
        if (oxApp && oxApp->progressIsActive())
            oxApp->finishProgress();
    }
    ProgressEnd(const ProgressEnd&) = delete;
    ProgressEnd& operator=(const ProgressEnd&) = delete;
};

} // namespace

OxFigureMixerFreeze::OxFigureMixerFreeze() : OxEditAction(tr("Figure Mixer Freeze..."), QString()) {}

OxFigureMixerFreeze::~OxFigureMixerFreeze() = default;

QString OxFigureMixerFreeze::proposeFrozenName(const QString& folder, const QString& name)
{
    // Counts up from 0 to the first free name: with folders mix0_Fig and mix1_Fig present, "Fig"
    // gives "mix2_Fig". The folder is not created here, so a second call gives the same answer
    // until someone creates it.
    for (int k = 0;; ++k) {
        const QString proposal = QStringLiteral("mix%1_%2").arg(k).arg(name);
        if (!QDir(folder + QLatin1Char('/') + proposal).exists())
            return proposal;
    }
}

void OxFigureMixerFreeze::freeze(OxSkeleton* skeleton, OxFigureMixerHub* hub, const QString& name)
{
    // Released in reverse: redraws, then a progress left running, then the
    // undo stack, on every way out.
    const OxUndoStackLock undoLock;
    const ProgressEnd progressEnd;
    const OxMixRedrawLock redrawLock;
    try {
        hub->freezeFigure(name);
    } catch (...) {
        qWarning("Figure mixer: freezing %s failed; the mix stays", qPrintable(skeleton->getName()));
        return;
    }
    // Has its own handler because the mix is already baked here: a hub that cannot be removed is
    // logged, and the frozen figure stays as it is.
    try {
        skeleton->deleteDataItem(QLatin1String(OxFigureMixerHub::kDataName));
    } catch (...) {
        qWarning("Figure mixer: the hub of %s could not be removed", qPrintable(skeleton->getName()));
    }
}

void OxFigureMixerFreeze::executeAction()
{
    OxNode* node = oxScene ? oxScene->getPrimarySelection() : nullptr;
    if (!node)
        return;
    // The node is already held in a local, so its skeleton can still be found after this. The
    // selection stays cleared even if the figure has no hub or the dialog is cancelled.
    oxScene->selectAllNodes(false);
    oxScene->setPrimarySelection(nullptr);
    OxSkeleton* skeleton = node->getSkeleton();
    auto* hub =
        skeleton ? qobject_cast<OxFigureMixerHub*>(skeleton->findDataItem(QLatin1String(OxFigureMixerHub::kDataName))) : nullptr;
    if (!hub)
        return;
    // The frozen figure's data would go to the data folder under its name.
    OxFreezeMixFigDlg dialog(oxApp->getDialogParent(), proposeFrozenName(oxApp->getDataFolderPath(), skeleton->getName()));
    dialog.setWindowTitle(tr("Freeze Figure: %1").arg(skeleton->getLabel()));
    if (dialog.exec() != QDialog::Accepted)
        return;
    freeze(skeleton, hub, dialog.getFigureName());
}
