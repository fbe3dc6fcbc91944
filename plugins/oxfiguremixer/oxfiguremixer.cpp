/*
 * Picks one base figure and the figures to add to it, then mixes them in one after another. The
 * base is settled first, because every candidate is tested against it, whether through the
 * chooser's filter or in the selection path. With a window, dialogs supply what the selection
 * leaves open; without one, the order of the selection decides. An empty choice at either stage
 * ends the action before the selection or any figure is changed.
 */
#include "oxfiguremixer.h"

#include "oxaddfigure.h"
#include "oxapp.h"
#include "oxfiguremixerfilter.h"
#include "oxfiguremixerhub.h"
#include "oxmessagebox.h"
#include "oxmixbase.h"
#include "oxnodedlg.h"
#include "oxscene.h"
#include "oxskeleton.h"

#include <QCoreApplication>

namespace {

bool hasWindow()
{
    return oxApp && oxApp->getInterface();
}

OxSkeleton* skeletonOf(OxNode* node)
{
    return node ? node->getSkeleton() : nullptr;
}

// Says why no figure of the scene mixes with the base, figure by figure, and
// what the user can do.
QString nothingToMix(const OxSkeleton* base)
{
    QStringList reasons;
    for (const OxSkeleton* figure : oxScene->getSkeletonList())
        if (figure != base)
            reasons << mixRefusal(base, figure);
    QString text = OxFigureMixer::tr("There are no figures in the scene that can be mixed with %1.").arg(base->getLabel());
    if (!reasons.isEmpty())
        text += QStringLiteral("\n\n") + reasons.join(QLatin1Char('\n'));
    return text + QStringLiteral("\n\n") +
           OxFigureMixer::tr("Load a different figure built like %1 (the same bones, each with the same mesh), "
                             "then choose Figure Mixer again.")
               .arg(base->getLabel());
}

} // namespace

OxFigureMixer::OxFigureMixer() : OxEditAction(tr("Figure Mixer..."), QString()) {}

OxFigureMixer::~OxFigureMixer() = default;

void OxFigureMixer::executeAction()
{
    if (!oxScene)
        return;
    // A single selected figure becomes the base without a question. With any other count the user
    // is asked, or, without a window, the first selected figure is taken: A, B and C selected give
    // A as the base and B and C as figures to add.
    const int selected = oxScene->getNumSelectedSkeletons();
    OxSkeleton* base = selected == 1 ? oxScene->getSelectedSkeleton(0) : nullptr;
    if (!base)
        base = hasWindow() ? chooseBase() : oxScene->getSelectedSkeleton(0);
    if (!base)
        return;
    const QList<OxSkeleton*> figures = hasWindow() ? chooseFigures(base) : selectedFigures(base);
    if (figures.isEmpty())
        return;
    // The figures are already held in a list, so clearing the selection loses none of them.
    oxScene->selectAllNodes(false);
    oxScene->setPrimarySelection(nullptr);
    mixFigures(base, figures);
}

void OxFigureMixer::mixFigures(OxSkeleton* base, const QList<OxSkeleton*>& figures)
{
    if (!prepareMixBase(base))
        return;
    for (OxSkeleton* figure : figures) {
        // The window repaints between figures.
        if (hasWindow())
            QCoreApplication::processEvents();
        addFigureToMix(base, figure);
        // Builds on the label reached so far: "A" becomes "A X B" after the first figure and "A X
        // B X C" after the second.
        base->setLabel(base->getLabel() + QStringLiteral(" X ") + figure->getLabel());
    }
    // Done after the loop, because the equal weight is one divided by the number of controls the
    // hub holds by then.
    if (auto* hub = qobject_cast<OxFigureMixerHub*>(base->findDataItem(QLatin1String(OxFigureMixerHub::kDataName))))
        hub->setControlsEqual();
}

OxSkeleton* OxFigureMixer::chooseBase()
{
    OxNodeDlg chooser(oxApp->getDialogParent(), oxScene->getSelectedSkeleton(0), QStringLiteral("OxSkeleton"), false,
                      OxNodeDlg::SingleSelection);
    if (chooser.isEmpty()) {
        OxMessageBox::warning(oxApp->getDialogParent(), tr("No Figures"),
                              tr("There are no figures in the scene, please insert 2 or more figures to mix."));
        return nullptr;
    }
    chooser.setWindowTitle(tr("Figure Mixer - Select figure to be base"));
    if (chooser.exec() != QDialog::Accepted)
        return nullptr;
    return skeletonOf(chooser.getNode());
}

QList<OxSkeleton*> OxFigureMixer::chooseFigures(OxSkeleton* base)
{
    // The chooser's callback holds a reference to this filter, so the filter must be declared
    // first: locals are destroyed in reverse order, and the chooser goes before it.
    OxFigureMixerFilter filter(base);
    filter.startFiltering();
    OxNodeDlg chooser(oxApp->getDialogParent(), nullptr, QStringLiteral("OxSkeleton"), false, OxNodeDlg::MultiSelection,
                      [&filter](const OxNode* node) { return filter.acceptNode(node); });
    // Ends the busy cursor before the warning or the dialog waits for the user.
    filter.finishFiltering();
    QList<OxSkeleton*> figures;
    if (chooser.isEmpty()) {
        OxMessageBox::warning(oxApp->getDialogParent(), tr("No Mixable Figures"), nothingToMix(base));
        return figures;
    }
    chooser.setWindowTitle(tr("Figure Mixer - Select Figure(s) to Mix with %1").arg(base->getLabel()));
    if (chooser.exec() != QDialog::Accepted)
        return figures;
    for (OxNode* node : chooser.getSelectedNodes())
        if (auto* figure = qobject_cast<OxSkeleton*>(node))
            figures << figure;
    return figures;
}

QList<OxSkeleton*> OxFigureMixer::selectedFigures(OxSkeleton* base)
{
    QList<OxSkeleton*> figures;
    // Starts at 1 because index 0 is the base: this path runs without a window, where
    // executeAction always takes the first selected figure. Figures that canMix refuses are left
    // out without a message.
    for (int i = 1; i < oxScene->getNumSelectedSkeletons(); ++i)
        if (OxSkeleton* figure = oxScene->getSelectedSkeleton(i); canMix(base, figure))
            figures << figure;
    return figures;
}
