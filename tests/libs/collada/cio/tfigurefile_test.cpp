// A generated skinned figure written by the figure accumulator, saved, read
// by outside readers and loaded back through the document.
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ciogeneratedfigure.h"
#include "icio.h"
#include "oxcolladatools.h"

namespace {

// The skin-instance node of a pycollada node tree, found depth first.
QJsonObject figureFileControllerNode(const QJsonArray& nodes)
{
    for (const QJsonValue& value : nodes) {
        const QJsonObject node = value.toObject();
        // A node is tested before its children, so the outermost match wins.
        if (node.value("kind").toString() == "ControllerNode")
            return node;
        // A node without "children" gives an empty array, which ends the recursion.
        const QJsonObject found = figureFileControllerNode(node.value("children").toArray());
        // An empty object means nothing was found in this branch, and the search goes on with the
        // next sibling.
        if (!found.isEmpty())
            return found;
    }
    return {};
}

// Writes the figure with joints and saves the document; the saved path.
std::string figureFileWrite(CioGeneratedFigure& fixture, const QTemporaryDir& folder, CioSmartPtr<ICioMorph>& morph,
                            CioSmartPtr<ICioSkin>& skin, CioSmartPtr<ICioSkinInstance>& instance)
{
    // These checks are EXPECT and not ASSERT because gtest's fatal assertions cannot be used in a
    // function that returns a value.
    EXPECT_TRUE(fixture.figure->Write(morph.Slot(), skin.Slot(), instance.Slot(), true));
    // The path points into the caller's folder and is good only as long as that folder object
    // lives.
    const std::string path = folder.filePath("figure.dae").toStdString();
    EXPECT_EQ(fixture.document->Save(path.c_str()), CIO_OK);
    return path;
}

} // namespace

TEST(CioFigureFile, AGeneratedFigurePassesTheOutsideReaders)
{
    CioGeneratedFigure fixture(3);
    QTemporaryDir folder;
    CioSmartPtr<ICioMorph> morph;
    CioSmartPtr<ICioSkin> skin;
    CioSmartPtr<ICioSkinInstance> instance;
    const QString file = QString::fromStdString(figureFileWrite(fixture, folder, morph, skin, instance));
    // The figure has no morph targets, so the geometry reaches the readers without a morph in
    // between.
    ASSERT_EQ(morph.Get(), nullptr);

    const OxColladaTools::Result schema = OxColladaTools::validateSchema(file);
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();

    const OxColladaTools::Result info = OxColladaTools::assimpInfo(OxColladaTools::copyForAssimp(file));
    ASSERT_TRUE(info.ok()) << info.output.toStdString();
    // assimp makes a mesh of each material's polygons, all of the one
    // geometry, and two triangles of each quad; each mesh has its bones.
    const QRegularExpression meshLine("\\d+ \\(([^)]*)\\): \\[\\d+ / (\\d+) / (\\d+) \\|");
    int meshes = 0, faces = 0;
    // Meshes are counted in the loop's own step, once for each matching line.
    for (QRegularExpressionMatchIterator it = meshLine.globalMatch(info.output); it.hasNext(); ++meshes) {
        const QRegularExpressionMatch mesh = it.next();
        EXPECT_EQ(mesh.captured(1), "hip-geom");
        EXPECT_GE(mesh.captured(2).toInt(), 3); // its three bones and the one its seam was welded to
        faces += mesh.captured(3).toInt();
    }
    // One mesh for "skin" and one for "cloth".
    EXPECT_EQ(meshes, 2) << info.output.toStdString();
    EXPECT_EQ(faces, 2 * fixture.quadCount()) << info.output.toStdString();

    const QJsonObject geometry = OxColladaTools::pyColladaGeometry(file);
    const QJsonArray skins = geometry.value("skins").toArray();
    ASSERT_EQ(skins.size(), 1) << geometry.value("errors").toArray().size();
    const QJsonObject readSkin = skins[0].toObject();
    // The joints come in the order in which the bones were added, which the weights refer to by
    // index.
    EXPECT_EQ(readSkin.value("joints").toArray(), QJsonArray({"hip", "abdomen", "chest", "head", "lArm", "rArm"}));
    const QJsonArray influences = readSkin.value("influences").toArray();
    // There is one list of influences for each position of the merged mesh, so welded-away
    // vertices must not appear here.
    ASSERT_EQ(influences.size(), fixture.figure->GetGeometryAccumulator()->GetPositionCount());
    for (int v = 0; v < influences.size(); ++v) {
        double sum = 0;
        // An influence is a pair whose second element is the weight.
        for (const QJsonValue& influence : influences[v].toArray())
            sum += influence.toArray()[1].toDouble();
        // Vertices on a welded seam take part in this too: sharing them between bones must not
        // change the sum of 1.
        EXPECT_NEAR(sum, 1.0, 1e-5) << v;
    }

    const QJsonObject nodes = OxColladaTools::pyColladaNodes(file);
    // If no such node exists the result is an empty object, and the comparisons below fail on
    // empty values.
    const QJsonObject holder = figureFileControllerNode(nodes.value("scenes").toObject().value("scene").toArray());
    EXPECT_EQ(holder.value("controller").toString(), "hip-skin");
    // The bindings are compared as a map from material symbol to material id, so their order does
    // not matter here.
    const QJsonObject expected{{"skin", fixture.skin->GetId()}, {"cloth", fixture.cloth->GetId()}};
    EXPECT_EQ(holder.value("materials").toObject(), expected);
}

TEST(CioFigureFile, AMorphAcrossTwoBonesLoadsBackEqual)
{
    CioGeneratedFigure fixture(2);
    // Both bones name their target "smile", which makes the figure merge them into a single one.
    for (int piece : {2, 3}) {
        CioSmartPtr<ICioMorphTarget> target;
        ASSERT_EQ(fixture.bones[std::size_t(piece)]->GetMorphAccumulator()->AddTarget("smile", "Smile", target.Slot(), 0.5f,
                                                                                      fixture.verticesPerPiece()),
                  CIO_OK);
        // The last vertex of a piece is not in the row it gives up to its parent, so both deltas
        // survive the weld.
        target->AddDelta(fixture.verticesPerPiece() - 1, 0, 0, 0.25f);
    }
    QTemporaryDir folder;
    CioSmartPtr<ICioMorph> morph;
    CioSmartPtr<ICioSkin> skin;
    CioSmartPtr<ICioSkinInstance> instance;
    const std::string path = figureFileWrite(fixture, folder, morph, skin, instance);
    ASSERT_TRUE(morph && skin && instance);
    EXPECT_STREQ(morph->GetId(), "hip-morph");
    // With a morph the skin refers to it as its target, and no longer straight to the geometry.
    EXPECT_EQ(skin->GetMorphTarget(), morph.Get());
    ASSERT_EQ(morph->GetSparseTargetCount(), 1);
    // One delta from the chest and one from the head; the target lists only these moved vertices.
    EXPECT_EQ(morph->GetSparseTargetIndices(0)->GetCount(), 2);

    const OxColladaTools::Result schema = OxColladaTools::validateSchema(QString::fromStdString(path));
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();

    // A plain pointer holds this document, so the Release at the end is what gives it back. The
    // objects found in it below must not be used after that.
    ICioDocument* loaded = CioCreateDocument();
    ASSERT_EQ(loaded->NewDocument(nullptr), CIO_OK);
    ASSERT_EQ(loaded->Load(path.c_str()), CIO_OK);
    ICioGeometry* geometryBack = loaded->FindGeometry("hip-geom");
    ICioMorph* morphBack = loaded->FindMorph("hip-morph");
    ICioSkin* skinBack = loaded->FindSkin("hip-skin");
    ASSERT_TRUE(geometryBack && morphBack && skinBack);
    // The written and the loaded objects belong to different documents, so they are compared by
    // content and not by pointer.
    EXPECT_TRUE(fixture.document->FindGeometry("hip-geom")->IsEqual(geometryBack));
    EXPECT_TRUE(morph->IsEqual(morphBack));
    EXPECT_TRUE(skin->IsEqual(skinBack));
    ICioNode* holderBack = loaded->FindNode("hip-skinInstance");
    ASSERT_TRUE(holderBack && holderBack->GetSkinInstance());
    ICioSkinInstance* instanceBack = holderBack->GetSkinInstance();
    // Here the pointers must match: the loaded instance has to refer to the skin of its own
    // document, not to a copy.
    EXPECT_EQ(instanceBack->GetSkin(), skinBack);
    ASSERT_EQ(instanceBack->GetMaterialBindingCount(), instance->GetMaterialBindingCount());
    // Unlike the check through pycollada, this one also needs the bindings to come back in the
    // same order.
    for (int i = 0; i < instance->GetMaterialBindingCount(); ++i) {
        EXPECT_STREQ(instanceBack->GetMaterialSymbol(i), instance->GetMaterialSymbol(i)) << i;
        EXPECT_TRUE(CioObjectsEqual<ICioDom>(instanceBack->GetMaterial(i), instance->GetMaterial(i))) << i;
    }
    loaded->Release();
}
