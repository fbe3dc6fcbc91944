// File > Export… of the sample figure under the studio lights as U3D, the
// exporter's dialog answered as a user does: the file holds one model for
// the figure and the studio's lights, and the size typed is raised to 256.
#include "oxapplicationtest.h"

#include "modaldialoganswer.h"
#include "oxappsettings.h"
#include "oxbasicdialog.h"
#include "oxbone.h"
#include "oxlight.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtesthelpers.h"
#include "oxu3dtools.h"

#include <QDialog>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using U3DExportInTheWindow = oxtest::ApplicationTest;

// Gathers the names of the figure and the lights from the scene first, then exports and compares
// them with the blocks read back from the file. The dialog is answered by a callback while the
// menu call is still running, and the file path is queued before that call.
TEST_F(U3DExportInTheWindow, TheFigureAndTheStudioLightsAreWrittenAndTheSizeIsRaised)
{
    OxSkeleton* figure = importSampleFigure();
    ASSERT_NE(figure, nullptr);
    importFile(QStringLiteral(NUVORA_SOURCE_DIR "/examples/sample/Runtime/Libraries/Light/sample/Studio.lt2"));
    QStringList lights;
    for (OxNode* node : oxScene->getNodeList())
        if (node->inherits("OxLight"))
            lights << node->getName();
    ASSERT_FALSE(lights.isEmpty());

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("scene.u3d"));
    OxQuestions::reset();
    auto isExportDialog = [](QWidget* widget) { return widget->objectName() == QLatin1String("U3D Export Options"); };
    auto typeAndAccept = [](QWidget* dialog) {
        auto* size = dialog->findChild<QLineEdit*>(QStringLiteral("OxU3DMaximumSizeEdt"));
        // An ASSERT in here ends only the lambda, so the accept button would then not be clicked.
        ASSERT_NE(size, nullptr);
        size->selectAll();
        // Text without a single digit, typed over the old value; the setting is still expected to
        // end up as 256.
        QTest::keyClicks(size, QStringLiteral("abc"));
        oxtest::saveArtefact(dialog->grab().toImage(), QStringLiteral("U3DExportInTheWindow.dialog.png"));
        auto* options = qobject_cast<OxBasicDialog*>(dialog);
        ASSERT_NE(options, nullptr);
        options->getAcceptButton()->click();
    };
    const bool answered = oxtest::answerModalDialog(isExportDialog, typeAndAccept, [&] {
        OxQuestions::queueFile(path);
        triggerMenu(QStringLiteral("File/Export..."));
    });
    ASSERT_TRUE(answered) << "no U3D export dialog";
    ASSERT_TRUE(QFile::exists(path)) << OxQuestions::askedQuestions().join(QLatin1Char('\n')).toStdString();

    const QJsonObject walk = oxtest::walkU3DFile(path);
    // List equality asks for exactly one name, so a further block of this type, say one for a
    // bone, would fail.
    EXPECT_EQ(oxtest::u3dNames(oxtest::u3dBlocksOfType(walk, 0xFFFFFF22)), QStringList{figure->getName()});
    // Order counts in this comparison: the light blocks have to follow the order of the scene's
    // node list.
    EXPECT_EQ(oxtest::u3dNames(oxtest::u3dBlocksOfType(walk, 0xFFFFFF23)), lights);
    const QJsonArray meshes = oxtest::u3dBlocksOfType(walk, 0xFFFFFF3B);
    // Asserted because the next check reads the first element. Its bound of 100 faces only rules
    // out an empty or nearly empty mesh.
    ASSERT_EQ(meshes.size(), 1);
    EXPECT_GT(meshes[0].toObject()["faceCount"].toInt(), 100);
    EXPECT_EQ(OxAppSettings(QStringLiteral("U3DExport")).getIntValue(QStringLiteral("MaxImgSize")), 256);
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
}

} // namespace
