// Exports a generated figure of 60 bones, 200,000 vertices in all, each bone
// a grid welded at its parent's top row with a bending and twisting joint,
// and ten morphs chosen for export, as an FBX file: the figure mesh, the
// joint weights, the mesh node with its morph shapes, the bone tree with its
// skin clusters, and the whole export to disk (its options dialog accepted
// untouched, as a script does, so that the ten morphs are baked there).
// Prints each phase's time and its ratio to a plain scene save of the same
// figure, measured in the same run.

#include "benchtiming.h"
#include "luexportaliasfbx.h"
#include "luexportoptions.h"
#include "lufiguremesh.h"
#include "oxbenchapp.h"
#include "oxbenchchainfigure.h"
#include "oxbenchjointedbone.h"
#include "oxbone.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxobject.h"
#include "oxpolyshape.h"
#include "oxposerjoint.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"

#include <QDialog>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

constexpr int kBones = 60;
constexpr int kColumns = 100;
constexpr int kRows = 33; // (kRows + 1) x kColumns vertices a bone: 204,000 in all
constexpr int kMorphs = 10;

// A joint on every bone and a morph moving a tenth of the vertices on every sixth bone.
QList<OxMorph*> rig(const std::vector<OxBone*>& bones)
{
    QList<OxMorph*> morphs;
    for (size_t b = 0; b < bones.size(); ++b) {
        OxBone* bone = bones[b];
        bone->setOrigin(OxVec3(0, float(kRows) * float(b), 0));
        bone->setEndPoint(OxVec3(0, float(kRows) * float(b + 1), 0));
        auto* joint = new OxPoserJoint(QStringLiteral("joint%1").arg(b));
        addBenchJointParams(bone, joint, float(kRows));
        bone->getObject()->addModifier(joint);
        if (b % (kBones / kMorphs) != 0)
            continue;
        auto* deltas = new OxMorphDeltas(QStringLiteral("morph%1").arg(b));
        for (int v = 0; v < (kRows + 1) * kColumns; v += 10)
            deltas->addDelta(v, OxVec3(0, 0, 0.5f), false);
        auto* morph = new OxMorph(deltas);
        morph->setName(QStringLiteral("morph%1").arg(b));
        bone->getObject()->addModifier(morph);
        morphs.append(morph);
    }
    return morphs;
}

} // namespace

int main(int argc, char** argv)
{
    OxBenchApp app(argc, argv);
    std::vector<OxBone*> bones;
    OxSkeleton* figure = makeBenchChainFigure(kBones, kColumns, kRows, bones);
    const QList<OxMorph*> morphs = rig(bones);
    std::printf("fbx figure: %d bones, %d vertices, %d morphs\n", kBones, benchVertexCount(bones), int(morphs.size()));
    QTemporaryDir folder;

    const double save = benchtiming::once([&] {
        if (!oxScene->saveScene(folder.filePath(QStringLiteral("figure.kya"))))
            std::fprintf(stderr, "%s\n", qPrintable(oxScene->getLastError()));
    });

    LuExportAliasFbx exporter;
    exporter.getExportOptions()->resetDefaults();
    exporter.getExportOptions()->setExportMorphs(morphs);
    exporter.beginScene();
    LuFigureMesh mesh;
    mesh.setExportMorphs(morphs);
    KFbxNode* meshNode = nullptr;
    const double assembly = benchtiming::once([&] {
        mesh.setFigure(figure);
        mesh.buildShape();
        mesh.convertBones(-1, -1);
        mesh.weldBones();
        mesh.updateUvCounts();
        mesh.removeWeldedVertices();
    });
    const double weights = benchtiming::once([&] { mesh.calculateJointWeights(); });
    const double shapes = benchtiming::once([&] {
        meshNode = exporter.convertShapeMesh(mesh.getShape());
        exporter.exportFigureMorphShapes(meshNode, &mesh);
    });
    const double rigging = benchtiming::once([&] {
        exporter.convertBone(bones.front(), figure, &mesh, meshNode, exporter.getRootNode());
        exporter.attachSkinClusters(bones.front(), &mesh, meshNode);
    });
    exporter.endScene();
    bool written = false;
    const double whole = benchtiming::once([&] {
        OxQuestions::queueDialogResult(QDialog::Accepted);
        written = exporter.write(folder.filePath(QStringLiteral("figure.fbx")), nullptr) == 0;
    });

    std::printf("plain scene save: %.1f ms\n", save);
    const struct {
        const char* name;
        double ms;
    } phases[] = {{"figure mesh (assembly and weld)", assembly},
                  {"joint weights", weights},
                  {"mesh node and morph shapes", shapes},
                  {"bone tree and skin clusters", rigging},
                  {"whole export to disk", whole}};
    for (const auto& phase : phases)
        std::printf("%s: %.1f ms, %.2fx the save\n", phase.name, phase.ms, phase.ms / save);
    return written ? 0 : 1;
}
