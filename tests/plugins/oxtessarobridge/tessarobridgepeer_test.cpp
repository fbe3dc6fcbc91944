// The bridge against the fake modeller launched as "Tessaro.exe" from the
// install folder the registry names: two processes over shared memory.
#include "oxapp.h"
#include "oxbridgedatawriter.h"
#include "oxdefaultmaterial.h"
#include "oxfakemodeller.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtessarobridge.h"
#include "oxtestfolder.h"
#include "oxtesthelpers.h"
#include "oxvertexmesh.h"

#include "bridgetestsupport.h"
#include "oxbridgetestprop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

class BridgeWithModeller : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxScene->clear();
        OxQuestions::reset();
        install = folder.filePath(QStringLiteral("Tessaro"));
        ASSERT_TRUE(oxtest::FakeModeller::installAsTessaro(install, folder.filePath(QStringLiteral("registry"))));
        qputenv("NUVORA_REGISTRY", folder.filePath(QStringLiteral("registry")).toLocal8Bit());
    }
    void TearDown() override
    {
        qunsetenv("NUVORA_REGISTRY");
        qunsetenv("FAKEMODELLER_HOLD");
        oxScene->clear();
    }
    OxSkeleton* importFigure(const QString& label)
    {
        OxSkeleton* figure = bridgetest::importTestFigure(folder);
        if (figure)
            figure->setLabel(label);
        return figure;
    }
    OxNode* addProp(const QString& label)
    {
        OxNode* prop =
            oxtest::makeBridgeTestProp(new OxDefaultMaterial(QStringLiteral("a")), new OxDefaultMaterial(QStringLiteral("b")));
        prop->setLabel(label);
        oxScene->addNode(prop);
        return prop;
    }
    QList<QJsonObject> blocks() const
    {
        QList<QJsonObject> sent;
        for (const QJsonObject& line : oxtest::FakeModeller::received(install))
            if (line.value("code").toInt(-1) == OxTessaroBridge::eDataSent)
                sent << line;
        return sent;
    }

    OxTestFolder folder;
    QString install;
};

TEST_F(BridgeWithModeller, theSelectionGoesOverFigureClothingThenPropsUntilTheModellerCloses)
{
    OxSkeleton* body = importFigure(QStringLiteral("Body"));
    OxSkeleton* shirt = importFigure(QStringLiteral("Shirt"));
    ASSERT_TRUE(body && shirt);
    shirt->setFollowTarget(body);
    OxNode* lamp = addProp(QStringLiteral("Lamp"));
    OxNode* chair = addProp(QStringLiteral("Chair"));
    oxScene->selectNode(body);
    oxScene->selectNode(lamp);
    oxScene->selectNode(chair);

    OxTessaroBridge bridge;
    QMetaObject::invokeMethod(&bridge, "executeAction");
    ASSERT_TRUE(bridge.isLinked()) << "the modeller was launched";
    ASSERT_TRUE(oxtest::waitUntil([&] {
        return blocks().size() == 4 && bridge.sendList().isEmpty() && !bridge.isBlockOutstanding();
    })) << blocks().size()
        << " blocks";

    const QList<OxNode*> sent{body, shirt, lamp, chair};
    const QList<QJsonObject> received = blocks();
    for (int i = 0; i < sent.size(); ++i) {
        OxBridgeDataWriter writer(sent[i], QString());
        ASSERT_TRUE(writer.geometry());
        const QJsonObject& block = received[i];
        EXPECT_EQ(block.value("label").toString(), sent[i]->getLabel()) << i;
        EXPECT_EQ(block.value("vertices").toInt(), writer.geometry()->getNumVertices()) << i;
        const OxVec3 first = writer.geometry()->getVerticesPtr()[0] * 0.1f;
        const QJsonArray at = block.value("first").toArray();
        ASSERT_EQ(at.size(), 3) << i;
        EXPECT_NEAR(at[0].toDouble(), first.x, 1e-5) << i;
        EXPECT_NEAR(at[1].toDouble(), first.y, 1e-5) << i;
        EXPECT_NEAR(at[2].toDouble(), first.z, 1e-5) << i;
    }

    bridge.modellerProcess()->terminate(); // the modeller quits and says so
    EXPECT_TRUE(oxtest::waitUntil([&] { return !bridge.isLinked(); }));
    EXPECT_FALSE(bridge.pollTimer()->isActive());
    EXPECT_TRUE(oxtest::waitUntil([&] { return bridge.modellerProcess()->state() == QProcess::NotRunning; }))
        << "the modeller left";
}

TEST_F(BridgeWithModeller, aModellerKilledHoldingTheBlocksLockFailsTheNextTransferInsteadOfHanging)
{
    qputenv("FAKEMODELLER_HOLD", "1");
    OxNode* lamp = addProp(QStringLiteral("Lamp"));
    OxNode* chair = addProp(QStringLiteral("Chair"));
    oxScene->selectNode(lamp);
    oxScene->selectNode(chair);
    OxTessaroBridge bridge;
    bridge.setDataLockWait(300);
    QMetaObject::invokeMethod(&bridge, "executeAction");
    ASSERT_TRUE(oxtest::waitUntil([&] {
        for (const QJsonObject& line : oxtest::FakeModeller::received(install))
            if (line.value("holding").toBool())
                return true;
        return false;
    }));
    bridge.modellerProcess()->kill();
    ASSERT_TRUE(bridge.modellerProcess()->waitForFinished(5000));
    const qint64 logged = QFileInfo(oxApp->getLogFilePath()).size();

    QElapsedTimer timer;
    timer.start();
    bridge.sendNextNode();
    EXPECT_LT(timer.elapsed(), 3000) << "waited for a lock nobody will give back";
    QFile log(oxApp->getLogFilePath());
    log.open(QIODevice::ReadOnly);
    log.seek(logged);
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Could not send \"Chair\" to Tessaro"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("(reason 7)"))) << qPrintable(text);
    ASSERT_EQ(bridge.sendList().getNum(), 1);
    EXPECT_EQ(bridge.sendList()[0], chair) << "the node waits for the next transfer";

    bridge.sendNextNode();
    EXPECT_TRUE(bridge.sendList().isEmpty()) << "a fresh block goes once the dead peer's is gone";
}

} // namespace
