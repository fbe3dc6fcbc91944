#include "oxfileiodlg.h"

#include "oxfileioframe.h"
#include "oxquestions.h"

#include <QDialog>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// An options frame that stores its choice only when applied, and refuses
// to be applied while `valid` is false.
class ChoosingFrame : public OxFileIOFrame {
public:
    ChoosingFrame(int* applied, bool valid) : m_applied(applied), m_valid(valid)
    {
        setWindowTitle(QStringLiteral("Choosing Options"));
    }
    void applyChanges() override { ++*m_applied; }
    bool applyValid() override
    {
        ++m_validityAsked;
        return m_valid;
    }
    int m_validityAsked = 0;

private:
    int* m_applied;
    bool m_valid;
};

class FileIODlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        OxQuestions::reset();
        OxQuestions::setUnattended(true);
    }
    void TearDown() override { OxQuestions::reset(); }
};

struct OkCase {
    const char* label;
    bool queued; // an answer is queued through the seam
    int result;  // the queued dialog result
    bool valid;  // the frame accepts its options
    int exec;    // what exec() gives
    int applied; // how often the frame was applied
};

// OK (through the seam, as a queued Accepted answers the dialog) applies the
// frame once; Cancel, no answer or options the frame refuses apply nothing.
TEST_F(FileIODlgTest, OkAppliesTheFrameUnlessItRefuses)
{
    const OkCase cases[] = {
        {"accepted", true, QDialog::Accepted, true, QDialog::Accepted, 1},
        {"rejected", true, QDialog::Rejected, true, QDialog::Rejected, 0},
        {"unanswered", false, 0, true, QDialog::Rejected, 0},
        {"refused options", true, QDialog::Accepted, false, QDialog::Rejected, 0},
    };
    for (const OkCase& c : cases) {
        int applied = 0;
        auto* frame = new ChoosingFrame(&applied, c.valid);
        OxFileIODlg dialog(frame);
        EXPECT_EQ(dialog.getFrame(), frame) << c.label;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Choosing Options")) << c.label;
        if (c.queued)
            OxQuestions::queueDialogResult(c.result);
        EXPECT_EQ(dialog.exec(), c.exec) << c.label;
        EXPECT_EQ(applied, c.applied) << c.label;
    }
}

// The OK button itself goes the same way: a refused choice keeps the dialog open.
TEST_F(FileIODlgTest, TheOkButtonAppliesTheFrameOrKeepsTheDialogOpen)
{
    for (const bool valid : {true, false}) {
        int applied = 0;
        auto* frame = new ChoosingFrame(&applied, valid);
        OxFileIODlg dialog(frame);
        dialog.show();
        dialog.getAcceptButton()->click();
        EXPECT_EQ(frame->m_validityAsked, 1) << valid;
        EXPECT_EQ(applied, valid ? 1 : 0) << valid;
        EXPECT_EQ(dialog.isVisible(), !valid) << valid;
        EXPECT_EQ(dialog.result(), valid ? int(QDialog::Accepted) : int(QDialog::Rejected)) << valid;
    }
}

} // namespace
