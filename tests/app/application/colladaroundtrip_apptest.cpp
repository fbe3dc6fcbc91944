// File > Export… of the sample figure as COLLADA, File > Import… of that file
// and the same again: the tree comes back the same each time, with no wrapper
// node added, and the later exports are the same document.
#include "oxapplicationtest.h"

#include "oxapp.h"
#include "oxbone.h"
#include "oxcolladatools.h"
#include "oxcolladaundatedlines.h"
#include "oxexporter.h"
#include "oxexportmgr.h"
#include "oxfileiosettings.h"
#include "oxnode.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace {

class ColladaRoundTripInTheWindow : public oxtest::ApplicationTest {
protected:
    void exportTo(const QString& path)
    {
        OxQuestions::reset();
        OxQuestions::queueFile(path);
        OxQuestions::queueDialogResult(QDialog::Accepted);
        triggerMenu(QStringLiteral("File/Export..."));
        ASSERT_TRUE(QFile::exists(path)) << OxQuestions::askedQuestions().join(QLatin1Char('\n')).toStdString();
    }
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

} // namespace
