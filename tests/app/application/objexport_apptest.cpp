// File > Export… of the sample figure as Wavefront OBJ, as a user does it in
// the window: the file and its library are written, outside readers take
// them, and File > Import… brings the welded figure back as one prop.
#include "oxapplicationtest.h"

#include "oxcolladatools.h"
#include "oxfigurewelder.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxvertexmesh.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

class ObjExportInTheWindow : public oxtest::ApplicationTest {};

TEST_F(ObjExportInTheWindow, theSampleFigureExportsAndComesBackAsOneProp)
{
    OxSkeleton* figure = importSampleFigure();
    ASSERT_NE(figure, nullptr);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("figure.obj"));
    OxQuestions::reset();
    OxQuestions::queueFile(path);
    OxQuestions::queueDialogResult(QDialog::Accepted);
    triggerMenu(QStringLiteral("File/Export..."));
    screenshot(QStringLiteral("exported"));
    ASSERT_TRUE(QFile::exists(path)) << OxQuestions::askedQuestions().join(QLatin1Char('\n')).toStdString();
    QFile library(folder.filePath(QStringLiteral("figure.mtl")));
    ASSERT_TRUE(library.open(QIODevice::ReadOnly));
    const QString mtl = QString::fromLocal8Bit(library.readAll());
    QStringList materials;
    auto names = QRegularExpression(QStringLiteral("^newmtl (\\S+)$"), QRegularExpression::MultilineOption).globalMatch(mtl);
    while (names.hasNext())
        materials << names.next().captured(1);
    EXPECT_EQ(materials.size(), 3) << mtl.toStdString();
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();

    // With the default options the figure's bones are appended as they are.
    const OxFigureWelder welder(figure, true, false, false, false);
    const int vertices = welder.geometry()->getNumVertices();
    if (OxColladaTools::hasAssimp()) {
        const OxColladaTools::Result info = OxColladaTools::assimpRawInfo(path);
        ASSERT_TRUE(info.ok()) << info.output.toStdString();
        for (const QString& material : qAsConst(materials))
            EXPECT_TRUE(info.output.contains(QLatin1Char('\'') + material + QLatin1Char('\''))) << material.toStdString();
        EXPECT_TRUE(info.output.contains(QRegularExpression(QStringLiteral("Faces:\\s+[1-9]"))));
    }

    const int nodes = oxScene->getNumNodes();
    importFile(path);
    ASSERT_EQ(oxScene->getNumNodes(), nodes + 1);
    OxObject* prop = oxScene->getNodeList().last()->getObject();
    ASSERT_TRUE(prop && prop->getGeometry());
    EXPECT_EQ(prop->getGeometry()->getNumVertices(), vertices);
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
}

} // namespace
