/*
 * Prepares and clears the common ground of the lip-sync pane tests. The plug-in is registered
 * before the main window is built, so that its pane can be found afterwards.
 */
#include "parlopanefixture.h"

#include "linkedplugin.h"
#include "oxapp.h"
#include "oximportmgr.h"
#include "oxpanemgr.h"
#include "oxparlopane.h"
#include "oxposerfigure.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxstagedplugin.h"

#include <QFile>

void ParloPaneFixture::SetUp()
{
    oxtest::registerLinkedPlugin();
    MainWindowTest::SetUp();
    if (HasFatalFailure())
        return;
    pane = qobject_cast<OxParloPane*>(oxApp->getPaneMgr()->findPane(QStringLiteral("OxParloPane")));
    ASSERT_NE(pane, nullptr);
    OxQuestions::reset();
}

void ParloPaneFixture::TearDown()
{
    OxQuestions::reset();
    MainWindowTest::TearDown();
}

OxSkeleton* ParloPaneFixture::importFaceFigure(const QString& name)
{
    // The Poser importer, loaded once from the stage.
    static const bool importer = [] {
        QString copy;
        return oxtest::loadStagedPlugin(QStringLiteral("oxpz3importer.so"), &copy) != nullptr;
    }();
    EXPECT_TRUE(importer);
    // The geometry is written before the import, because the figure file refers to it.
    folder.write(QStringLiteral("Runtime/Geometries/test/fig.obj"), oxtest::poserFigureObj());
    const QString path = folder.write(QStringLiteral("Runtime/Libraries/Character/") + name, oxtest::poserFigureWithMouthCr2());
    const int before = oxScene->getNumSkeletons();
    EXPECT_EQ(oxApp->getImportMgr()->importFile(path), 0u) << oxApp->getImportMgr()->getLastError().toStdString();
    // The new figure takes the next index: with 0 skeletons before, it is skeleton 0. A count that
    // did not grow by exactly one gives null.
    return oxScene->getNumSkeletons() == before + 1 ? oxScene->getSkeleton(before) : nullptr;
}

QString ParloPaneFixture::takeLog()
{
    // Kept across tests, so a test does not see the lines an earlier one has read.
    static qint64 readSoFar = 0;
    QFile file(oxApp->getLogFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // A log shorter than the offset was started anew, so it is read from its beginning.
    if (file.size() < readSoFar)
        readSoFar = 0;
    file.seek(readSoFar);
    const QByteArray text = file.readAll();
    readSoFar += text.size();
    return QString::fromUtf8(text);
}
