#include "bridgetestsupport.h"

#include "oxapp.h"
#include "oxbridgedatawriter.h"
#include "oxfileio.h"
#include "oximagemgr.h"
#include "oximportmgr.h"
#include "oxmap.h"
#include "oxmeshobject.h"
#include "oxnode.h"
#include "oxpolymesh.h"
#include "oxposerfigure.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxstagedplugin.h"
#include "oxtestfolder.h"
#include "oxtesthelpers.h"
#include "oxtexture.h"

#include <QImage>

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace bridgetest {

namespace {
const QString kPython = QStringLiteral("/usr/bin/python3");
} // namespace

OxNode* makeTestProp(OxMaterial* first, OxMaterial* second)
{
    const OxVec3 positions[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {20, 0, 0}, {20, 10, 0}, {30, 5, 0}, {25, 15, 0}};
    auto* mesh = new OxPolyMesh();
    mesh->beginEdit();
    mesh->setVertexArray(8);
    auto* uvs = new OxMap(OxMap::Pnt2Map);
    for (int v = 0; v < 8; ++v) {
        mesh->getVerticesPtr()[v] = positions[v];
        uvs->appendPnt2Value(OxPnt2(positions[v].x / 30, positions[v].y / 15));
    }
    mesh->setUVList(uvs);
    const struct {
        int material;
        std::vector<int> corners;
    } faces[] = {{1, {0, 1, 2}}, {0, {0, 1, 2, 3}}, {0, {1, 4, 6, 5, 2}}, {1, {2, 5, 7}}, {5, {0, 2, 3}}};
    for (const auto& face : faces) {
        mesh->activateMaterial(face.material);
        mesh->startFace();
        for (int corner : face.corners)
            mesh->addFaceEdge(corner, corner);
        EXPECT_TRUE(mesh->finishFace());
    }
    mesh->finishEdit();
    auto* node = new OxNode(QStringLiteral("prop"));
    node->setLabel(QStringLiteral("Test Prop"));
    node->setObject(oxtest::makeMeshObject(QStringLiteral("object"), QStringLiteral("shape"), mesh, {first, second}));
    return node;
}

OxSkeleton* importTestFigure(OxTestFolder& folder)
{
    static QString modulePath;
    static const bool loaded = oxtest::loadStagedPlugin(QStringLiteral("oxpz3importer.so"), &modulePath) != nullptr;
    if (!loaded)
        return nullptr;
    folder.write(QStringLiteral("Runtime/Geometries/test/fig.obj"), oxtest::poserFigureObj());
    const QString cr2 = folder.write(QStringLiteral("Runtime/Libraries/Character/Test.cr2"), oxtest::poserFigureCr2());
    const int before = oxScene->getNumSkeletons();
    if (oxApp->getImportMgr()->importFile(cr2) != 0 || oxScene->getNumSkeletons() != before + 1)
        return nullptr;
    return oxScene->getSkeleton(before);
}

OxTexture* writeImageMap(const QString& path, unsigned int color)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(color);
    OxFileIO::pathExists(OxFileIO::getFilePath(path), true);
    EXPECT_TRUE(image.save(path, "PNG")) << path.toStdString();
    return new OxTexture(path);
}

QString runRecordScript(const QStringList& arguments, QString* error)
{
    const oxtest::ProcessResult run = oxtest::runProgram(kPython, QStringList{QStringLiteral(BRIDGE_RECORD_SCRIPT)} + arguments);
    EXPECT_EQ(run.exitCode, 0) << run.error.toStdString();
    if (error)
        *error = run.error;
    return run.output;
}

QJsonObject parsedRecord(OxNode* node, int* size)
{
    OxBridgeDataWriter writer(node, QString());
    if (size)
        *size = writer.getSize();
    QByteArray buffer(writer.getSize(), '\0');
    const int written = writer.write(buffer.data(), buffer.size());
    EXPECT_EQ(written, writer.getSize());
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("record.bin")));
    if (!file.open(QIODevice::WriteOnly) || file.write(buffer.left(written)) != written)
        return QJsonObject();
    file.close();
    return QJsonDocument::fromJson(runRecordScript({QStringLiteral("read"), file.fileName()}).toUtf8()).object();
}

QByteArray incomingRecord(const QString& caseName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("incoming.bin"));
    runRecordScript({QStringLiteral("write"), caseName, path});
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool pillowDecodes(const QString& path)
{
    const oxtest::ProcessResult run =
        oxtest::runProgram(kPython, {QStringLiteral("-c"),
                                     QStringLiteral("import sys; from PIL import Image; im = Image.open(sys.argv[1]); "
                                                    "im.load(); print(im.format)"),
                                     path});
    return run.exitCode == 0 && run.output.trimmed() == QLatin1String("JPEG");
}

} // namespace bridgetest
