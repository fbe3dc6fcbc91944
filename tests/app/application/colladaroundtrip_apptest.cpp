// File > Export… of the sample figure as COLLADA, File > Import… of that file
// and the same again: the tree comes back the same each time, with no wrapper
// node added, and the later exports are the same document.
#include "oxapplicationtest.h"

#include "oxapp.h"
#include "oxbone.h"
#include "oxcolladatools.h"
#include "oxcolladaundatedlines.h"
#include "oxdefaultmaterial.h"
#include "oxexporter.h"
#include "oxexportmgr.h"
#include "oxfileiosettings.h"
#include "oxmainwindow.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxquestions.h"
#include "oxrendermgr.h"
#include "oxrenderoptions.h"
#include "oxscene.h"
#include "oxscenefilemgr.h"
#include "oxshape.h"
#include "oxskeleton.h"
#include "oxtesthelpers.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace {

class ColladaRoundTripInTheWindow : public oxtest::ApplicationTest {
protected:
    // Every node of the scene as "parent/name class", in scene order.
    static QStringList tree()
    {
        QStringList nodes;
        for (OxNode* node : oxScene->getNodeList())
            nodes << QStringLiteral("%1/%2 %3")
                         .arg(node->getNodeParent() ? node->getNodeParent()->getName() : QString(), node->getName(),
                              QLatin1String(node->metaObject()->className()));
        return nodes;
    }
    // The scene written for other programs: the generic profile with the
    // exporter's defaults otherwise, the face groups in each geometry's extra.
    static void exportGeneric(const QString& path)
    {
        std::unique_ptr<OxExporter> exporter(oxApp->getExportMgr()->findExporter(path));
        ASSERT_NE(exporter, nullptr);
        OxFileIOSettings options;
        exporter->getDefaultOptions(options);
        options.setIntValue(QStringLiteral("ExportProfile"), 1);
        ASSERT_EQ(exporter->write(path, &options), 0U);
    }
    // The number after `key` on its line of "assimp info", -1 without one.
    static int assimpCount(const QString& output, const char* key)
    {
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("^%1:\\s*(\\d+)").arg(QLatin1String(key)), QRegularExpression::MultilineOption)
                .match(output);
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }
    // Render > Render to Image… into `folder`; the picture.
    QImage render(const QTemporaryDir& folder, const QString& name)
    {
        const QString path = folder.filePath(name + QStringLiteral(".png"));
        OxQuestions::queueFile(path);
        triggerMenu(QStringLiteral("Render/Render to Image..."));
        settle();
        oxtest::saveArtefact(QImage(path), QStringLiteral("ColladaRoundTripInTheWindow.%1.png").arg(name));
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    }
    // The mean grey of the pixels that differ from the picture's corner (the backdrop), 0..255; -1 for none.
    static double meanGreyOfTheSubject(const QImage& image)
    {
        const QRgb backdrop = image.pixel(0, 0);
        double sum = 0.0;
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (pixel != backdrop) {
                    sum += qGray(pixel);
                    ++count;
                }
            }
        }
        return count > 0 ? sum / count : -1.0;
    }
    void reimport(const QString& path)
    {
        oxScene->clear();
        importFile(path);
        ASSERT_EQ(oxScene->getNumSkeletons(), 1);
    }
};

TEST_F(ColladaRoundTripInTheWindow, ExportImportExportGivesTheSameTreeAndTheSameDocument)
{
    ASSERT_NE(importSampleFigure(), nullptr);
    QTemporaryDir folder;
    const QString first = folder.filePath(QStringLiteral("first.dae"));
    const QString second = folder.filePath(QStringLiteral("second.dae"));
    const QString third = folder.filePath(QStringLiteral("third.dae"));
    exportTo(first);
    reimport(first);
    const QStringList once = tree();
    EXPECT_FALSE(oxScene->findNode(QStringLiteral("RootNode")));
    exportTo(second);
    reimport(second);
    EXPECT_EQ(tree(), once);
    exportTo(third);
    const QList<QByteArray> secondLines = oxtest::undatedColladaLines(second), thirdLines = oxtest::undatedColladaLines(third);
    ASSERT_EQ(secondLines.size(), thirdLines.size());
    for (int i = 0; i < secondLines.size(); ++i)
        ASSERT_EQ(secondLines[i].toStdString(), thirdLines[i].toStdString()) << "line " << i + 1;
}

// Blender's COLLADA importer, run headless, reads the default export with one
// armature of the figure's bones under the figure's root joint and a vertex
// group for each bone.
TEST_F(ColladaRoundTripInTheWindow, BlenderReadsTheFiguresArmatureAndVertexGroups)
{
    const QString blender = QStandardPaths::findExecutable(QStringLiteral("blender"));
    if (blender.isEmpty())
        GTEST_SKIP() << "blender is not installed";
    OxSkeleton* figure = importSampleFigure();
    ASSERT_NE(figure, nullptr);
    QList<OxBone*> bones;
    figure->getAllBones(bones);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("figure.dae"));
    exportTo(path);
    const QString script =
        QStringLiteral("import bpy, sys\n"
                       "bpy.ops.wm.read_factory_settings(use_empty=True)\n"
                       "bpy.ops.wm.collada_import(filepath=sys.argv[-1])\n"
                       "arms = [o for o in bpy.data.objects if o.type == 'ARMATURE']\n"
                       "groups = set(g.name for o in bpy.data.objects if o.type == 'MESH' for g in o.vertex_groups)\n"
                       "print('ARMATURES %d' % len(arms))\n"
                       "print('BONES ' + ' '.join(sorted(b.name for a in arms for b in a.data.bones)))\n"
                       "print('GROUPS ' + ' '.join(sorted(groups)))\n");
    QProcess run;
    run.start(blender, {QStringLiteral("-b"), QStringLiteral("--python-expr"), script, QStringLiteral("--"), path});
    ASSERT_TRUE(run.waitForFinished(120000));
    const QString output = QString::fromUtf8(run.readAllStandardOutput());
    const auto line = [&output](const char* key) {
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("^%1 ?(.*)$").arg(QLatin1String(key)), QRegularExpression::MultilineOption)
                .match(output);
        return match.hasMatch() ? match.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts) : QStringList();
    };
    EXPECT_EQ(line("ARMATURES"), QStringList(QStringLiteral("1"))) << output.toStdString();
    // The figure's own node is the root joint of its skin, so it is a bone too.
    QStringList expected(figure->getName());
    for (OxBone* bone : qAsConst(bones))
        expected << bone->getName();
    expected.sort();
    QStringList readBones = line("BONES"), groups = line("GROUPS");
    readBones.sort();
    EXPECT_EQ(readBones, expected) << output.toStdString();
    for (OxBone* bone : qAsConst(bones))
        EXPECT_TRUE(groups.contains(bone->getName())) << bone->getName().toStdString();
}

// The generic export holds no <extra> inside a primitive list, so assimp reads
// the figure's meshes, bones and materials; pycollada reads it and the default
// export alike.
TEST_F(ColladaRoundTripInTheWindow, TheGenericExportIsReadByAssimpAndBothExportsByPyCollada)
{
    OxSkeleton* figure = importSampleFigure();
    ASSERT_NE(figure, nullptr);
    QList<OxBone*> bones;
    figure->getAllBones(bones);
    ASSERT_GE(bones.size(), 12);
    QTemporaryDir folder;
    const QString generic = folder.filePath(QStringLiteral("generic.dae"));
    const QString standard = folder.filePath(QStringLiteral("standard.dae"));
    exportGeneric(generic);
    exportTo(standard);
    const QString inLists = QStringLiteral("count(//*[local-name()='polylist' or local-name()='triangles' or "
                                           "local-name()='polygons']/*[local-name()='extra'])");
    EXPECT_EQ(OxColladaTools::xpath(generic, inLists).output.trimmed(), QStringLiteral("0"));
    EXPECT_NE(OxColladaTools::xpath(generic, QStringLiteral("count(//*[local-name()='face_set'])")).output.trimmed(),
              QStringLiteral("0"));

    if (OxColladaTools::hasAssimp()) {
        const OxColladaTools::Result info = OxColladaTools::assimpInfo(generic);
        ASSERT_TRUE(info.ok()) << info.output.toStdString();
        EXPECT_GE(assimpCount(info.output, "Meshes"), 1) << info.output.toStdString();
        EXPECT_GE(assimpCount(info.output, "Bones"), 12) << info.output.toStdString();
        EXPECT_EQ(assimpCount(info.output, "Materials"), 3) << info.output.toStdString();
    }
    if (OxColladaTools::hasPyCollada()) {
        for (const QString& path : {generic, standard}) {
            SCOPED_TRACE(path.toStdString());
            const QJsonObject read = OxColladaTools::pyColladaGeometry(path);
            EXPECT_FALSE(read.contains(QStringLiteral("probe_failure"))) << QJsonDocument(read).toJson().toStdString();
            EXPECT_GE(read.value(QStringLiteral("geometries")).toArray().size(), 1);
            EXPECT_GE(read.value(QStringLiteral("skins")).toArray().size(), 1) << QJsonDocument(read).toJson().toStdString();
        }
    }
}

// Export in the Standard profile, File > New, File > Import… of the file:
// the lambert effects bring the materials back without a highlight, so the
// render shows the figure in its colours as before rather than a white glare,
// and the one warning says what the Standard profile keeps.
TEST_F(ColladaRoundTripInTheWindow, AStandardRoundTripRendersTheFigureInItsColours)
{
    OxRenderOptions* options = oxApp->getRenderMgr()->getRenderOptions();
    const OxRenderOptions saved = *options;
    options->setImageSize(QSize(200, 150));
    ASSERT_NE(importSampleFigure(), nullptr);
    QTemporaryDir folder;
    const QImage before = render(folder, QStringLiteral("before"));
    ASSERT_FALSE(before.isNull()) << oxtest::readLog().right(2000).toStdString();
    const QString path = folder.filePath(QStringLiteral("standard.dae"));
    exportGeneric(path);

    if (window->getSceneFileMgr()->isModified())
        OxQuestions::queueButton(QMessageBox::Discard);
    triggerMenu(QStringLiteral("File/New"));
    settle();
    ASSERT_EQ(oxScene->getNumSkeletons(), 0);
    const int logged = oxtest::readLog().size();
    importFile(path);
    const QStringList warnings = oxtest::readLog().mid(logged).split(QLatin1Char('\n')).filter(QStringLiteral("Warning: "));
    ASSERT_EQ(warnings.size(), 1) << warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(warnings.first().contains(QStringLiteral("of a Standard-profile export arrived as plain skinned mesh(es): "
                                                         "export in the OXA profile to bring a figure back posable.")))
        << warnings.first().toStdString();
    int materials = 0;
    for (OxNode* node : oxScene->getNodeList()) {
        OxShape* shape = node->getObject() ? node->getObject()->getCurrentShape() : nullptr;
        for (int i = 0; shape && i < shape->getNumMaterials(); ++i) {
            if (auto* material = qobject_cast<OxDefaultMaterial*>(shape->getMaterial(i))) {
                EXPECT_EQ(material->getSpecularStrength(), 0.0f) << material->getName().toStdString();
                ++materials;
            }
        }
    }
    EXPECT_GE(materials, 1);

    const QImage after = render(folder, QStringLiteral("after"));
    *options = saved;
    ASSERT_FALSE(after.isNull()) << oxtest::readLog().right(2000).toStdString();
    const double greyBefore = meanGreyOfTheSubject(before), greyAfter = meanGreyOfTheSubject(after);
    ASSERT_GT(greyAfter, 0.0) << "the figure shows in the render";
    EXPECT_LT(greyAfter, greyBefore + 20.0) << greyBefore << " before";
}

} // namespace
