/*
 * Shows and edits the control node, which is stored in the option set alone. A menu pick or a node
 * name goes to setControlNode(), and the controlNodeChanged signal brings the new label back
 * through updateText(). Building the row replaces the stored node with one taken from the primary
 * selection.
 */
#include "oxmorphcontrolnodeitem.h"

#include "oxbone.h"
#include "oxquillen.h"
#include "oxscene.h"
#include "oxscenenodemenu.h"
#include "oxskeleton.h"

#include <QTreeWidget>

namespace {
// The figure of the primary selection: the selected figure, or the figure of a selected bone.
OxSkeleton* selectedFigure()
{
    OxNode* selected = oxScene->getPrimarySelection();
    return selected ? selected->getSkeleton() : nullptr;
}
} // namespace

OxMorphControlNodeItem::OxMorphControlNodeItem(QTreeWidgetItem* parent, OxQuillen* options)
    : OxMorphSourceItem(parent, options, ControlNodeKind, tr("Node:"), QStringLiteral("Node"))
{
    connect(options, &OxQuillen::controlNodeChanged, this, &OxMorphControlNodeItem::updateText);
    OxNode* node = oxScene->getPrimarySelection();
    // A selected bone is replaced by its figure; a node without a skeleton is kept as it is.
    if (node && node->getSkeleton())
        node = node->getSkeleton();
    options->setControlNode(node);
    // The option set may hold that node already and then sends no signal.
    if (node)
        updateText();
}

void OxMorphControlNodeItem::editValue(const QPoint& pos, int)
{
    if (!isEnabled())
        return;
    OxSceneNodeMenu menu(treeWidget(), QString());
    options()->setControlNode(menu.chooseNode(pos, options()->getControlNode()));
}

QString OxMorphControlNodeItem::valueText() const
{
    // Gives the name, although the column shows the label, because setValueText() looks bones up
    // by this text.
    const OxNode* node = options()->getControlNode();
    return node ? node->getName() : QString();
}

void OxMorphControlNodeItem::setValueText(const QString& text)
{
    if (text.isEmpty()) {
        setText(1, tr("- none -"));
        return;
    }
    OxSkeleton* figure = selectedFigure();
    // With no figure selected there is nothing to search, so the text is ignored and the node
    // stays.
    if (!figure)
        return;
    OxNode* bone = figure->findBone(text);
    options()->setControlNode(bone ? bone : static_cast<OxNode*>(figure));
    // Called directly, because setting the node already held sends no signal.
    updateText();
}

void OxMorphControlNodeItem::updateText()
{
    const OxNode* node = options()->getControlNode();
    setText(1, node ? node->getLabel() : tr("- none -"));
}
