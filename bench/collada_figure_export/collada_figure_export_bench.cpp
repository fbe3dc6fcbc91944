// Exports a generated figure through the COLLADA exporter's figure passes
// (generic profile, welded, unused vertices removed, every morph): 60 bones
// in a column, each a grid of 58 x 58 quads (201,840 in all) welded to the
// bone below along their shared row, each with a bend joint, and 20 morphs
// moving every vertex of their bone. Prints the seconds of each phase:
// gathering the bones' meshes and morphs, the merge (one mesh, the seams
// welded, unused vertices dropped and the skin weights, which the document
// library computes in the same step), the skin written into the document,
// and the file saved.

#include "icio.h"
#include "oxbenchapp.h"
#include "oxbone.h"
#include "oxcolladaexportoptions.h"
#include "oxcolladafigureexport.h"
#include "oxcolladanodeexport.h"
#include "oxdefaultmaterial.h"
#include "oxfileiosettings.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxobject.h"
#include "oxoxacolladaexporter.h"
#include "oxoxacolladaexporterprivate.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxposerbendparam.h"
#include "oxposerjoint.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxweld.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

namespace {

constexpr int kBones = 60;
constexpr int kSquares = 58; // 60 x 58 x 58 = 201,840 quads
constexpr int kMorphs = 20;
constexpr int kRow = kSquares + 1;

// Bone `index`'s grid spans one unit of height above `index`; its first row
// lies on the last row of the bone below.
OxPolyMesh* gridMesh(int index)
{
    auto* mesh = new OxPolyMesh;
    mesh->setVertexArray(kRow * kRow);
    for (int y = 0; y < kRow; ++y) {
        for (int x = 0; x < kRow; ++x)
            mesh->getVerticesPtr()[y * kRow + x] = OxVec3(float(x) / kSquares, float(index) + float(y) / kSquares, 0.0f);
    }
    mesh->setNormalArray(1);
    mesh->getNormalsPtr()[0] = OxVec3(0, 0, 1);
    std::vector<OxQuad> quads(size_t(kSquares) * kSquares);
    for (int y = 0; y < kSquares; ++y) {
        for (int x = 0; x < kSquares; ++x) {
            OxQuad& quad = quads[size_t(y) * kSquares + x];
            const int corners[4] = {y * kRow + x, y * kRow + x + 1, (y + 1) * kRow + x + 1, (y + 1) * kRow + x};
            for (int i = 0; i < 4; ++i) {
                quad.vertex[i] = corners[i];
                quad.normal[i] = 0;
            }
        }
    }
    mesh->takeFacets({}, std::move(quads));
    return mesh;
}

OxMorph* wholeBoneMorph(int index)
{
    auto* morph = new OxMorph(new OxMorphDeltas(QStringLiteral("morph%1").arg(index), kRow * kRow));
    morph->setName(QStringLiteral("morph%1").arg(index));
    for (int v = 0; v < kRow * kRow; ++v)
        morph->getDeltas()->addDelta(v, OxVec3(0, 0, 0.01f), false);
    return morph;
}

OxSkeleton* generatedFigure(OxMaterial* material)
{
    auto* figure = new OxSkeleton(QStringLiteral("Figure"));
    OxNode* parent = figure;
    OxBone* below = nullptr;
    for (int i = 0; i < kBones; ++i) {
        auto* bone = new OxBone(QStringLiteral("bone%1").arg(i));
        parent->addNodeChild(bone);
        bone->setOrigin(OxVec3(0, float(i), 0));
        auto* shape = new OxPolyShape(QStringLiteral("bone%1Shape").arg(i));
        shape->setPolyMesh(gridMesh(i));
        shape->addMaterial(material);
        auto* object = new OxObject(QStringLiteral("bone%1Object").arg(i));
        object->addShape(shape);
        auto* joint = new OxPoserJoint(QStringLiteral("joint"));
        joint->addJointParam(new OxPoserBendParam(bone->getZRotControl(), OxPoserJointParam::ZAxis));
        object->addModifier(joint);
        if (i % (kBones / kMorphs) == 0)
            object->addModifier(wholeBoneMorph(i));
        bone->setObject(object);
        if (below)
            figure->addWeld(new OxWeld(bone, below));
        parent = below = bone;
    }
    oxScene->addNode(figure);
    return figure;
}

double secondsOf(QElapsedTimer& timer)
{
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    timer.restart();
    return seconds;
}

} // namespace

int main(int argc, char** argv)
{
    OxBenchApp app(argc, argv);
    QTemporaryDir folder;
    auto* material = new OxDefaultMaterial(QStringLiteral("skin"));
    OxSkeleton* skeleton = generatedFigure(material);
    std::printf("figure: %d bones, %d quads, %d morphs\n", kBones, kBones * kSquares * kSquares, kMorphs);

    OxOXACOLLADAExporter exporter;
    OxOXACOLLADAExporter::Private& d = exporter.state();
    OxFileIOSettings options;
    exporter.getDefaultOptions(options);
    options.setIntValue(QStringLiteral("ExportProfile"), OxOXACOLLADAExporter::GenericCollada);
    options.setBoolValue(QStringLiteral("WeldGeometry"), true);
    options.setBoolValue(QStringLiteral("RemoveUnusedVerts"), true);
    options.setBoolValue(QStringLiteral("UseModifierLists"), false);
    const QString path = folder.filePath(QStringLiteral("figure.dae"));
    OxColladaExportOptions::read(d.options, options, path);
    *d.document.Slot() = CioCreateDocument();
    CioSmartPtr<ICioScene> scene;
    CioSmartPtr<ICioNode> root, figureNode;
    if (d.document->NewDocument(nullptr) != CIO_OK || d.document->CreateScene("DefaultScene", scene.Slot()) != CIO_OK ||
        scene->CreateNode("RootNode", root.Slot()) != CIO_OK || root->CreateChild("Figure", figureNode.Slot()) != CIO_OK) {
        std::fprintf(stderr, "no document\n");
        return 1;
    }
    d.elements[skeleton] = static_cast<ICioUnknown*>(figureNode.Get());

    OxColladaNodeExport nodes(d);
    OxColladaFigureExport figures(d);
    QElapsedTimer timer;
    timer.start();
    CioSmartPtr<ICioFigureAccumulator> figure = figures.beginFigure(skeleton, figureNode);
    bool ok = figure && nodes.exportNodeBody(skeleton, figureNode);
    QListIterator<OxNode*> children = skeleton->nodeChildrenIterator();
    while (ok && children.hasNext())
        ok = nodes.exportNode(children.next(), figureNode, figure);
    const double gather = secondsOf(timer);
    ok = ok && figure->Build();
    const double merge = secondsOf(timer);
    if (ok)
        figures.finishFigure(skeleton, figure);
    const double skin = secondsOf(timer);
    ok = ok && d.skinInstances.contains(skeleton) && d.document->Save(path.toUtf8().constData()) == CIO_OK;
    const double save = secondsOf(timer);

    std::printf("gather bones: %.3f s\n", gather);
    std::printf("merge, weld and weight: %.3f s, %d positions\n", merge,
                figure ? figure->GetGeometryAccumulator()->GetPositionCount() : 0);
    std::printf("write skin: %.3f s\n", skin);
    std::printf("save file: %.3f s\n", save);
    figure = nullptr;
    d.elements.clear();
    d.morphs.clear();
    d.skinInstances.clear();
    figureNode = root = nullptr;
    scene = nullptr;
    d.document = nullptr;
    oxScene->clear();
    if (!ok) {
        std::fprintf(stderr, "the figure was not exported\n");
        return 1;
    }
    return 0;
}
