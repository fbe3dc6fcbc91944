/*
 * Resolves a scope to a list of nodes and runs the subclass's work on them as one undo step. The
 * same scopeNodes result drives both the enabled state, refreshed on selection signals, and the
 * run itself.
 */
#include "oxscenescopeaction.h"

#include "oxnodevalues.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxundostackhold.h"

OxSceneScopeAction::OxSceneScopeAction(const QString& text, const QString& description, Scope scope)
    : OxAction(text, description), m_scope(scope)
{
    // Stays disabled until init looks at the selection.
    setEnabled(false);
}

QList<OxNode*> OxSceneScopeAction::scopeNodes() const
{
    if (!oxScene)
        return {};
    const OxNode* primary = oxScene->getPrimarySelection();
    OxSkeleton* figure = primary ? primary->getSkeleton() : nullptr;
    if (m_scope == Figure || (m_scope == FigureOrSelection && figure))
        return OxNodeValues::figureNodes(figure);
    QList<OxNode*> selection;
    for (QListIterator<OxNode*> it = oxScene->selectedNodeListIterator(); it.hasNext();)
        selection << it.next();
    return selection;
}

void OxSceneScopeAction::init()
{
    OxAction::init();
    if (oxScene) {
        // The unique connections keep a repeated init from calling updateEnabled twice per signal.
        connect(oxScene, &OxScene::primarySelectionChanged, this, &OxSceneScopeAction::updateEnabled, Qt::UniqueConnection);
        connect(oxScene, &OxScene::nodeSelectionListChanged, this, &OxSceneScopeAction::updateEnabled, Qt::UniqueConnection);
    }
    updateEnabled();
}

void OxSceneScopeAction::executeAction()
{
    // Looked up afresh, as a direct call does not pass through the enabled state.
    const QList<OxNode*> nodes = scopeNodes();
    if (nodes.isEmpty() || !prepare(nodes))
        return;
    OxUndoStackHold hold;
    actOn(nodes);
    // The menu mnemonic is stripped, so "&Reset" names the step "Reset".
    hold.accept(QString(text()).remove(QLatin1Char('&')));
}

bool OxSceneScopeAction::prepare(const QList<OxNode*>&)
{
    return true;
}

void OxSceneScopeAction::updateEnabled()
{
    setEnabled(!scopeNodes().isEmpty());
}
