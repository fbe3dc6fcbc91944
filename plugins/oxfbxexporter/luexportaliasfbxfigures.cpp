// The figures of LuExportAliasFbx: one mesh node per figure, its bones'
// geometries assembled and welded in the figure's rest space.
#include "luexportaliasfbx.h"

#include "luexportoptions.h"
#include "lufiguremesh.h"

#include "kfbxnode.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxskeleton.h"

int LuExportAliasFbx::convertFigure(OxSkeleton* figure)
{
    if (!figure)
        return 1;
    LuFigureMesh figureMesh;
    figureMesh.setBakeMorphs(options->bakeMorphs());
    figureMesh.setExportMorphs(options->exportMorphs());
    figureMesh.setFigure(figure);
    figureMesh.buildShape();
    figureMesh.setSkipInvisible(options->getSkipInvisibleGeom());
    int lodLevel = -1;
    int uvSet = -1;
    getNodeExportChoices(figure, lodLevel, uvSet);
    figureMesh.convertBones(lodLevel, uvSet);
    if (options->weldGeometry()) {
        figureMesh.weldBones();
        figureMesh.updateUvCounts();
        figureMesh.removeWeldedVertices();
    }
    if (layoutIsLightWave() && figureMesh.getGeometry())
        turnForLightWave(*figureMesh.getGeometry());
    KFbxNode* meshNode = convertShapeMesh(figureMesh.getShape());
    if (!meshNode)
        return 1;
    meshNode->setName(asciiLabel(figure));
    rootNode->addChild(meshNode);
    return 1;
}
