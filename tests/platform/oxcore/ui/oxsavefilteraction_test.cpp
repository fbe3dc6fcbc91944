/*
 * Drives a menu action that saves through a filter, with its file dialogs and message boxes
 * answered from a queue instead of by a user. The filter's factory is registered with the
 * application, the action finds the filter by class name, and a static string shared with the test
 * decides whether the filter refuses. An answer has to be queued before the executeAction() call
 * that uses it up.
 */
#include "oxsavefilteraction.h"

#include "oxapp.h"
#include "oxquestions.h"
#include "oxsavefilter.h"
#include "oxtclassfactory.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A filter that writes one line, or refuses when told to.
class OxTestSaveFilter : public OxSaveFilter {
    Q_OBJECT
public:
    OxTestSaveFilter() : OxSaveFilter(QStringLiteral("Test Preset...")) {}
    QString getPreIOErrorString() override { return s_problem; }
    unsigned writeFile(const QString& path, int, const OxFileIOSettings&) override
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return WriteFailed;
        file.write("// test preset\n");
        return WriteOk;
    }
    // Static because the action obtains its filter from a class name, so the test has no instance
    // of its own to set up.
    static QString s_problem;
};

QString OxTestSaveFilter::s_problem;

namespace {

class SaveFilterActionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application is handed this object's address, so it has to outlive the single test;
        // the lookup below keeps a later set-up from registering it again.
        static OxTClassFactory<OxTestSaveFilter> factory(
            OxGUID::fromString(QStringLiteral("7D3C1A20-5B4E-4F61-9A2B-0C1D2E3F4A51")));
        if (!oxApp->findClassFactory(QStringLiteral("OxTestSaveFilter")))
            oxApp->registerClassFactory(&factory);
        OxQuestions::setUnattended(true);
        // The string outlives a test, so a refusal left by an earlier one would carry over.
        OxTestSaveFilter::s_problem.clear();
    }
    void TearDown() override { OxQuestions::reset(); }
    QTemporaryDir folder;
};

TEST_F(SaveFilterActionTest, RunsTheFilterThroughTheSeam)
{
    OxSaveFilterAction action(QStringLiteral("OxTestSaveFilter"));
    action.init();
    EXPECT_EQ(action.text(), QStringLiteral("Test Preset..."));
    EXPECT_EQ(action.getDefaultMenuPath(), QStringLiteral("File/Save As"));

    // The extension is added when the answer has none.
    OxQuestions::queueFile(folder.filePath(QStringLiteral("pose")));
    action.executeAction();
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("pose.kya"))));

    // A pre-save problem is shown and nothing is asked or written.
    OxTestSaveFilter::s_problem = QStringLiteral("Please select an item in the scene.");
    // Only a button is queued, no file: the message box takes it, and a file dialog after it would
    // find no answer.
    OxQuestions::queueButton(QMessageBox::Ok);
    action.executeAction();
    ASSERT_FALSE(OxQuestions::askedQuestions().isEmpty());
    EXPECT_TRUE(OxQuestions::askedQuestions().last().contains(QStringLiteral("Please select an item")));
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);

    // A cancelled file dialog writes nothing; an unknown filter class is reported.
    OxTestSaveFilter::s_problem.clear();
    OxQuestions::queueCancel();
    action.executeAction();
    // The one file is pose.kya from the first run; neither the refusal nor the cancel added
    // another.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
    OxSaveFilterAction missing(QStringLiteral("OxNoSuchFilter"));
    EXPECT_EQ(missing.createFilter(), nullptr);
    missing.executeAction();
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().last().contains(QStringLiteral("OxNoSuchFilter")));
}

} // namespace

#include "oxsavefilteraction_test.moc"
