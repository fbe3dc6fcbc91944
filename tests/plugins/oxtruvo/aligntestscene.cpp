/*
 * Builds what the alignment tests work on in the shared scene: box props with known extents, a
 * selection made in a given order, and a Poser figure written to a test folder and then imported.
 */
#include "aligntestscene.h"

#include "oxapp.h"
#include "oximportmgr.h"
#include "oxnode.h"
#include "oxposerfigure.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxstagedplugin.h"
#include "oxtestfigure.h"
#include "oxtestfolder.h"

namespace oxtest {

OxNode* addAlignProp(const QString& name, const OxVec3& lo, const OxVec3& hi, const OxVec3& position)
{
    auto* node = new OxNode(name);
    node->setObject(makeBoxObject(name, lo, hi));
    oxScene->addNode(node);
    node->setWSPos(position);
    return node;
}

void selectInOrder(const QList<OxNode*>& nodes)
{
    // Drops the earlier selection first, or its nodes would come before the new ones.
    oxScene->selectAllNodes(false);
    for (OxNode* node : nodes)
        oxScene->selectNode(node);
}

OxSkeleton* importPoserTestFigure()
{
    QString path;
    if (!loadStagedPlugin(QStringLiteral("oxpz3importer.so"), &path))
        return nullptr;
    OxTestFolder folder;
    folder.write(QStringLiteral("Runtime/Geometries/test/fig.obj"), poserFigureObj());
    const QString figure = folder.write(QStringLiteral("Runtime/Libraries/Character/Test.cr2"), poserFigureCr2());
    const int before = oxScene->getNumSkeletons();
    // Success needs both a zero result and exactly one more skeleton, which makes the old count
    // the new one's index.
    if (oxApp->getImportMgr()->importFile(figure) != 0 || oxScene->getNumSkeletons() != before + 1)
        return nullptr;
    return oxScene->getSkeleton(before);
}

} // namespace oxtest
