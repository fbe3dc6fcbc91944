/*
 * Builds, finds, poses and measures a small skinned scene for the tests. The mesh is a tube of
 * vertex rings, and fillRecord copies the bones, their matrices and the ring weights into the
 * rig's record. buildRig or findRig has to come first, while the bones stand at rest, because the
 * record takes whatever transforms it meets; poseRig then moves the bones and leaves the record
 * alone. After that evaluatedVertices gives the positions the core computes, and referenceVertices
 * those of a Python script fed with the same rig as JSON.
 */
#include "riggedscene.h"

#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxgeomevaluator.h"
#include "oxmeshobject.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxquad.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtesthelpers.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace oxtest {

namespace {

constexpr int kRings = 7;
constexpr int kRingVertices = 8;
constexpr float kHeight = 3.0f;

OxPolyMesh* cylinderMesh()
{
    auto* mesh = new OxPolyMesh;
    // 7 rings of 8 give 56 vertices. Ring r fills the indices 8r to 8r + 7, and fillRecord relies
    // on that numbering when it binds them.
    mesh->setVertexArray(kRings * kRingVertices);
    for (int ring = 0; ring < kRings; ++ring)
        for (int i = 0; i < kRingVertices; ++i) {
            const float angle = 2.0f * 3.14159265f * float(i) / kRingVertices;
            mesh->setVertex(ring * kRingVertices + i,
                            OxVec3(0.4f * std::cos(angle), kHeight * float(ring) / (kRings - 1), 0.4f * std::sin(angle)));
        }
    // Quads between neighbouring rings, so that the item shows in a viewport.
    mesh->setNumQuads((kRings - 1) * kRingVertices);
    OxQuad* quad = mesh->getQuadsPtr();
    for (int ring = 0; ring + 1 < kRings; ++ring)
        for (int i = 0; i < kRingVertices; ++i, ++quad) {
            // The last vertex of a ring joins back to its first: for i = 7 next is 0, so the tube
            // closes.
            const int next = (i + 1) % kRingVertices;
            const int corners[4] = {ring * kRingVertices + i, ring * kRingVertices + next, (ring + 1) * kRingVertices + next,
                                    (ring + 1) * kRingVertices + i};
            std::copy(corners, corners + 4, quad->vertex);
        }
    return mesh;
}

void fillRecord(Rig& rig)
{
    RigRecord& record = rig.record;
    // Starting from an empty record also drops bindings and claimed counts left from an earlier
    // use.
    record = RigRecord();
    record.bones = rig.bones;
    for (OxBone* bone : qAsConst(rig.bones))
        record.bindMatrices.append(bone->getWSTransform());
    record.baseMatrix = rig.item->getWSTransform();
    record.skeleton = rig.figure;
    record.target = rig.item;
    record.shapeName = QStringLiteral("ClothShape");
    // Each ring between two bones' starts, weighted by its distance to them.
    for (int ring = 0; ring < kRings; ++ring) {
        const double y = kHeight * ring / (kRings - 1);
        // The lower bone stops at 1 so that lower + 1 stays a valid index. The ring at y = 1.5
        // gets bones 1 and 2 with 0.5 each; the top ring at y = 3 has a distance of 2, which is
        // cut to 1, so bone 2 carries it whole.
        const int lower = std::min(1, int(y));
        const double share = std::min(1.0, y - lower);
        for (int i = 0; i < kRingVertices; ++i)
            record.bindings[ring * kRingVertices + i] = {{lower, 1.0 - share}, {lower + 1, share}};
    }
}

QJsonArray matrixJson(const OxMatrix3& m)
{
    QJsonArray values;
    for (int i = 0; i < 12; ++i)
        values.append(double(m.getValue()[i]));
    return values;
}

// The rig as the reference script reads it, with the bones posed as they are now.
QJsonObject rigJson(const Rig& rig)
{
    QJsonObject json;
    json["base"] = matrixJson(rig.record.baseMatrix);
    json["node"] = matrixJson(rig.item->getWSTransform());
    QJsonArray bones;
    for (int i = 0; i < rig.bones.size(); ++i)
        bones.append(
            QJsonObject{{"bind", matrixJson(rig.record.bindMatrices[i])}, {"world", matrixJson(rig.bones[i]->getWSTransform())}});
    json["bones"] = bones;
    QJsonArray vertices;
    const OxVertexMesh* rest = rig.item->getObject()->getGeometry();
    for (int v = 0; v < rest->getNumVertices(); ++v) {
        const OxVec3 p = rest->getVerticesPtr()[v];
        vertices.append(QJsonArray{p.x, p.y, p.z});
    }
    json["vertices"] = vertices;
    QJsonObject bindings;
    for (auto it = rig.record.bindings.constBegin(); it != rig.record.bindings.constEnd(); ++it) {
        QJsonArray list;
        for (const auto& binding : it.value())
            list.append(QJsonArray{binding.first, binding.second});
        // JSON object keys are strings, so the vertex index goes in as decimal text.
        bindings[QString::number(it.key())] = list;
    }
    json["bindings"] = bindings;
    return json;
}

} // namespace

void buildRig(Rig& rig)
{
    rig.figure = new OxSkeleton(QStringLiteral("Figure"));
    rig.bones.clear();
    OxNode* parent = rig.figure;
    for (int i = 0; i < 3; ++i) {
        auto* bone = new OxBone(QStringLiteral("bone%1").arg(i));
        bone->setOrigin(OxVec3(0.0f, float(i), 0.0f), false);
        bone->setEndPoint(OxVec3(0.0f, float(i + 1), 0.0f), false);
        parent->addNodeChild(bone);
        rig.bones.append(bone);
        parent = bone;
    }
    oxScene->addNode(rig.figure);
    rig.item = new OxNode(QStringLiteral("Cloth"));
    rig.item->getXPosControl()->setValue(0.25f);
    rig.item->setObject(makeMeshObject(QStringLiteral("ClothObject"), QStringLiteral("ClothShape"), cylinderMesh(), {}));
    oxScene->addNode(rig.item);
    // Comes last, since the record reads the world transforms of the finished chain and of the
    // item shifted to x = 0.25.
    fillRecord(rig);
}

bool findRig(Rig& rig)
{
    rig.figure = qobject_cast<OxSkeleton*>(oxScene->findNode(QStringLiteral("Figure")));
    rig.item = oxScene->findNode(QStringLiteral("Cloth"));
    rig.bones.clear();
    for (int i = 0; i < 3; ++i)
        rig.bones.append(qobject_cast<OxBone*>(oxScene->findNode(QStringLiteral("bone%1").arg(i))));
    // A bone that is not found or is of another type stands in the list as null, so one contains
    // check covers the three. On false the record keeps its former content.
    if (!rig.figure || !rig.item || !rig.item->getObject() || rig.bones.contains(nullptr))
        return false;
    fillRecord(rig);
    return true;
}

void poseRig(const Rig& rig)
{
    rig.bones[1]->getZRotControl()->setValue(40.0f);
    rig.bones[2]->getXRotControl()->setValue(-25.0f);
    rig.bones[0]->getYPosControl()->setValue(0.3f);
}

QVector<OxVec3> evaluatedVertices(const OxNode& item)
{
    std::unique_ptr<OxVertexMesh> mesh(OxGeomEvaluator::evaluate(item, 0));
    QVector<OxVec3> positions;
    // A null result from the evaluator ends the loop at once and gives an empty list.
    for (int v = 0; mesh && v < mesh->getNumVertices(); ++v)
        positions.append(mesh->getVerticesPtr()[v]);
    return positions;
}

void referenceVertices(const Rig& rig, const QString& folder, QVector<OxVec3>& positions)
{
    const QString input = QDir(folder).filePath(QStringLiteral("rig.json"));
    QFile file(input);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(rigJson(rig)).toJson());
    // Closed before the script starts, so that the whole text is written out when Python reads it.
    file.close();
    const ProcessResult result =
        runProgram(QStringLiteral("python3"), {QStringLiteral(OXAUTORIGGER_TEST_DIR "/skinning_reference.py"), input});
    ASSERT_EQ(result.exitCode, 0) << result.error.toStdString();
    // Reached when the script succeeded; output that is no JSON array leaves the list empty.
    positions.clear();
    for (const QJsonValue& value : QJsonDocument::fromJson(result.output.toUtf8()).array()) {
        const QJsonArray p = value.toArray();
        positions.append(OxVec3(float(p[0].toDouble()), float(p[1].toDouble()), float(p[2].toDouble())));
    }
}

} // namespace oxtest
