// File > Export… of the sample figure as COLLADA, File > Import… of that file
// and the same again: the tree comes back the same each time, with no wrapper
// node added, and the later exports are the same document.
#include "oxapplicationtest.h"

#include "oxnode.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"

#include <QFile>
#include <QTemporaryDir>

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
    // The file's lines, the time it was written left out.
    static QList<QByteArray> undated(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = file.readAll().split('\n');
        for (QByteArray& line : lines) {
            if (line.contains("<created>") || line.contains("<modified>"))
                line = "(date)";
        }
        return lines;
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
    const QList<QByteArray> secondLines = undated(second), thirdLines = undated(third);
    ASSERT_EQ(secondLines.size(), thirdLines.size());
    for (int i = 0; i < secondLines.size(); ++i)
        ASSERT_EQ(secondLines[i].toStdString(), thirdLines[i].toStdString()) << "line " << i + 1;
}

} // namespace
