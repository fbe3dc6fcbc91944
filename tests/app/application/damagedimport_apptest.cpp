// Importing damaged files through File > Import, as a user does: a file that
// is no Poser text is refused with a message and the scene stays; an OBJ file
// cut short imports with a warning saying so.
#include "oxapplicationtest.h"

#include "oxapp.h"
#include "oxlight.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxtesthelpers.h"

#include <QFile>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Both tests write broken bytes into a temporary folder owned by the fixture, import them through
// the window, and compare the outcome with a state recorded beforehand. The refusal test queues
// its answers in OxQuestions before it triggers the menu and then checks lights and nodes; the
// warning test looks at the text the log gained and at the last status line.
class DamagedImportInTheWindow : public oxtest::ApplicationTest {
protected:
    QString write(const QString& name, const QByteArray& content)
    {
        // A fatal ASSERT cannot stand in a function that returns a value, hence EXPECT. The file
        // closes as this function returns, so the bytes are written out before the caller imports
        // them.
        QFile file(m_folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }

    static QStringList lightNames()
    {
        QStringList names;
        for (int i = 0; i < oxScene->getNumLights(); ++i)
            names << oxScene->getLight(i)->objectName();
        return names;
    }

    QTemporaryDir m_folder;
};

TEST_F(DamagedImportInTheWindow, ALightFileOfZerosIsRefusedAndTheLightsStay)
{
    ASSERT_NE(importSampleFigure(), nullptr);
    importFile(QStringLiteral(NUVORA_SOURCE_DIR "/examples/sample/Runtime/Libraries/Light/sample/Studio.lt2"));
    const QStringList lights = lightNames();
    // Two lights must be there first; with an empty list the later comparison would prove nothing.
    ASSERT_EQ(lights.size(), 2);
    const QList<OxNode*> nodes = oxScene->getNodeList();
    OxQuestions::reset();

    // The size is given to QByteArray because a string literal of zeros would end at its first
    // byte.
    OxQuestions::queueFile(write(QStringLiteral("Zeros.lt2"), QByteArray(256, '\0')));
    OxQuestions::queueButton(QMessageBox::Ok);
    triggerMenu(QStringLiteral("File/Import..."));
    const QString asked = OxQuestions::askedQuestions().join(QLatin1Char('\n'));
    EXPECT_TRUE(asked.contains(QStringLiteral("This is no Poser file: byte 0x00 is no text on line 1")) &&
                asked.contains(QStringLiteral("Zeros.lt2")))
        << "the refusal is shown: " << asked.toStdString();
    EXPECT_EQ(lightNames(), lights);
    EXPECT_EQ(oxScene->getNodeList(), nodes);
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
    screenshot(QStringLiteral("refused"));
}

TEST_F(DamagedImportInTheWindow, AnObjFileCutShortImportsWithAWarning)
{
    // The log's length before the import lets mid(logged) leave out older messages.
    const int logged = oxtest::readLog().size();
    // The spy records only signals emitted after it is made, so it must precede the import.
    QSignalSpy status(oxApp, &OxApp::statusLineChanged);
    importFile(write(QStringLiteral("cut.obj"), "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nf 1 2 3 4\nf 1 2 4\nv 0.5 0."));
    ASSERT_EQ(oxScene->getNumNodes(), 1);
    const QString log = oxtest::readLog().mid(logged);
    // A count of exactly 1 also fails when the warning is logged twice.
    EXPECT_EQ(log.count(QStringLiteral("1 vertex line lacks three finite coordinates (line 7); the file ends inside "
                                       "line 7: it may be cut short")),
              1)
        << log.toStdString();
    // The warning is what the status line shows once the import has ended.
    ASSERT_FALSE(status.isEmpty());
    EXPECT_TRUE(status.last().value(0).toString().contains(QStringLiteral("cut.obj: 1 vertex line lacks")))
        << status.last().value(0).toString().toStdString();
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
    screenshot(QStringLiteral("imported"));
}

} // namespace
