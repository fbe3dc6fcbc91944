// File > Send to Tessaro... as a user does it in the window: the modeller
// starts from the install folder the registry names, and the figure picked
// in the viewport reaches it as one block.
#include "oxapplicationtest.h"

#include "oxbone.h"
#include "oxfakemodeller.h"
#include "oxfigurewelder.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtesthelpers.h"
#include "oxvertexmesh.h"

#include <QTemporaryDir>
#include <functional>

namespace {

class TessaroBridgeInTheWindow : public oxtest::ApplicationTest {
protected:
    QList<QJsonObject> blocks() const
    {
        QList<QJsonObject> sent;
        for (const QJsonObject& line : oxtest::FakeModeller::received(install))
            if (line.value("code").toInt(-1) == 1)
                sent << line;
        return sent;
    }
    QTemporaryDir folder;
    QString install = folder.filePath(QStringLiteral("Tessaro"));
};

TEST_F(TessaroBridgeInTheWindow, thePickedFigureReachesTheModellerLaunchedFromTheFileMenu)
{
    const QString registry = folder.filePath(QStringLiteral("registry"));
    ASSERT_TRUE(oxtest::FakeModeller::installAsTessaro(install, registry));
    qputenv("NUVORA_REGISTRY", registry.toLocal8Bit());
    OxSkeleton* figure = importSampleFigure();
    ASSERT_NE(figure, nullptr);
    oxScene->selectAllNodes(false);

    // Nothing selected: the bridge asks before it starts the modeller.
    OxQuestions::reset();
    OxQuestions::queueButton(QMessageBox::Yes);
    triggerMenu(QStringLiteral("File/Send to Tessaro..."));
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0) << "\"Launch Tessaro\" was asked";
    EXPECT_TRUE(OxQuestions::askedQuestions().join('\n').contains(QStringLiteral("Launch Tessaro")))
        << OxQuestions::askedQuestions().join('\n').toStdString();

    OxBone* chest = figure->findBone(QStringLiteral("chest"));
    ASSERT_TRUE(chest);
    click(viewportPoint(chest->getWSBoundingBox().getCenter()));
    ASSERT_EQ(oxScene->getPrimarySelection(), chest);
    triggerMenu(QStringLiteral("File/Send to Tessaro..."));
    ASSERT_TRUE(oxtest::waitUntil([&] { return !blocks().isEmpty(); })) << "the modeller received no block";
    screenshot(QStringLiteral("sent"));

    const OxFigureWelder welder(figure, false, true, true, true);
    const QJsonObject block = blocks().first();
    EXPECT_EQ(block.value("label").toString(), figure->getLabel());
    EXPECT_EQ(block.value("vertices").toInt(), welder.geometry()->getNumVertices());
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
    qunsetenv("NUVORA_REGISTRY");
}

} // namespace
