// File > Send to Veltra... as a user does it in the window: the Veltra
// application starts from the install folder the registry names, the figure
// picked in the viewport reaches it, and a mesh it sends back shows.
#include "ox3dviewport.h"
#include "oxapplicationtest.h"

#include "oxbone.h"
#include "oxfakeveltra.h"
#include "oxfigurewelder.h"
#include "oxmainwindow.h"
#include "oxmainwindowtest.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtesthelpers.h"
#include "oxvertexmesh.h"

#include <QMenu>
#include <QTemporaryDir>
#include <functional>

namespace {

// Runs the bridge against a fake Veltra installed in a temporary folder and follows both
// directions of the exchange. The bridge is led there by NUVORA_REGISTRY, what it sends is read
// back from the lines the fake received, and commands to the fake make it send a mesh. The other
// side answers in its own time, so each step waits for a condition before its result is read.
class VeltraBridgeInTheWindow : public oxtest::ApplicationTest {
protected:
    QList<QJsonObject> records() const
    {
        QList<QJsonObject> sent;
        // A line without a numeric code reads as -1 and is passed over.
        for (const QJsonObject& line : oxtest::FakeVeltra::received(install))
            if (line.value("code").toInt(-1) == 2)
                sent << line;
        return sent;
    }
    // Must stay declared before `install`, whose initialiser uses it: members are initialised in
    // the order of their declaration.
    QTemporaryDir folder;
    QString install = folder.filePath(QStringLiteral("Veltra 7"));
};

TEST_F(VeltraBridgeInTheWindow, sitsBesideTheModellerBridgeInTheFileMenu)
{
    QAction* veltra = menuAction(QStringLiteral("File/Send to Veltra..."));
    QAction* tessaro = menuAction(QStringLiteral("File/Send to Tessaro..."));
    ASSERT_TRUE(veltra && tessaro);
    // An action in no widget gives an empty list. Both indexes are then -1, and the check below
    // compares -1 with 0 and fails, so it cannot pass by accident.
    const QList<QAction*> file = veltra->associatedWidgets().isEmpty()
                                     ? QList<QAction*>()
                                     : qobject_cast<QMenu*>(veltra->associatedWidgets().first())->actions();
    EXPECT_EQ(file.indexOf(veltra), file.indexOf(tessaro) + 1);
}

TEST_F(VeltraBridgeInTheWindow, thePickedFigureReachesVeltraAndAMeshComesBack)
{
    const QString registry = folder.filePath(QStringLiteral("registry"));
    ASSERT_TRUE(oxtest::FakeVeltra::install(install, registry));
    qputenv("NUVORA_REGISTRY", registry.toLocal8Bit());
    OxSkeleton* figure = importSampleFigure();
    ASSERT_NE(figure, nullptr);
    // An ASSERT inside the helper leaves only the helper; this macro makes it end the test too.
    ASSERT_NO_FATAL_FAILURE(
        sendChestTo(QStringLiteral("Veltra"), figure, [&] { return !oxtest::FakeVeltra::launches(install).isEmpty(); }));
    ASSERT_TRUE(oxtest::waitUntil([&] { return !records().isEmpty(); })) << "Veltra received no record";
    const QJsonObject record = records().first();
    EXPECT_EQ(record.value("label").toString(), figure->getLabel());
    // The expected vertex count comes from welding the same figure here, so it follows changes to
    // the sample.
    const OxFigureWelder welder(figure, true, true, false, false);
    EXPECT_EQ(record.value("vertices").toInt(), welder.geometry()->getNumVertices());
    EXPECT_TRUE(record.value("geometrySized").toBool());

    // Veltra sends a square back, in front of the legs.
    const OxBox3 body = figure->findBone(QStringLiteral("chest"))->getWSBoundingBox();
    // With a chest from y 4 to 5 the side is 1, the corner lies at y 2 and the square reaches up
    // to 3, one side below the chest and one side in front of it.
    const float side = body.getMax().y - body.getMin().y;
    const OxVec3 corner(body.getCenter().x - side / 2, body.getMin().y - 2 * side, body.getMax().z + side);
    const OxVec3 centre = corner + OxVec3(side / 2, side / 2, 0);
    QImage before;
    // The condition accepts any image, as this one is only the background to compare with. The
    // camera must not move afterwards, or `there` would be another spot.
    oxtest::grabWindowOnceDrawn(window, viewport(), &before, [](const QImage&) { return true; });
    const QPoint there = viewportPoint(centre);
    const QColor empty = before.pixelColor(there);
    ASSERT_TRUE(oxtest::FakeVeltra::command(
        install, QStringLiteral("mesh Returned %1 %2 %3 %4").arg(corner.x).arg(corner.y).arg(corner.z).arg(side)));
    ASSERT_TRUE(oxtest::waitUntil([] { return oxScene->findNode(QStringLiteral("Returned")) != nullptr; }));
    EXPECT_LT((oxScene->findNode(QStringLiteral("Returned"))->getOrigin() - centre).length(), 1e-3f);
    QImage after;
    const auto differs = [&](const QImage& image) {
        // Sums the change over the three channels: from (100, 100, 100) to (120, 115, 110) is 45
        // and counts, while a slight change of shade does not.
        const QColor now = image.pixelColor(there);
        return qAbs(now.red() - empty.red()) + qAbs(now.green() - empty.green()) + qAbs(now.blue() - empty.blue()) > 40;
    };
    oxtest::grabWindowOnceDrawn(window, viewport(), &after, differs);
    EXPECT_TRUE(differs(after)) << "the returned mesh shows in front of the figure";
    screenshot(QStringLiteral("returned"));
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
    // The variable belongs to the process and would outlast the temporary folder it points into.
    qunsetenv("NUVORA_REGISTRY");
}

} // namespace
