// The album's preference dialogs answered through the question seam, the
// slider dialog itself, and the preference actions.
#include "luintsliderdlg.h"
#include "lurendalbumiconview.h"
#include "lurendalbumimageitem.h"
#include "lurendalbumpane.h"
#include "oxintslider.h"
#include "oxquestions.h"
#include "oxrendalbumprefsiconsizeaction.h"
#include "oxrendalbumprefsrendcntaction.h"
#include "oxrendalbumprefsrendsizeaction.h"
#include "oxstyle.h"
#include "renderalbumtest.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

using oxtest::RenderAlbumTest;

namespace {

// Plays the user of the slider dialogs: records each dialog as it closes and,
// when it is accepted, moves its slider to `value` first.
class SliderDialogUser : public QObject {
public:
    // What one dialog showed at the moment it closed; `shown` is the slider's value before this
    // user moves it.
    struct Asked {
        QString title;
        QString label;
        QString help;
        int minimum = 0;
        int maximum = 0;
        int shown = 0;
        QSize size;
    };

    // A filter on the application sees the events of every object in this thread, so it catches
    // dialogs that the pane creates by itself. The user has to exist before the slot runs, and it
    // stops watching when it goes out of scope.
    explicit SliderDialogUser(std::optional<int> value = std::nullopt) : value(value) { qApp->installEventFilter(this); }
    ~SliderDialogUser() override { qApp->removeEventFilter(this); }

    // A dialog is first noticed when its title is set. The "watched" property marks it, since a
    // second title change would otherwise connect it again and record it twice. The result is
    // false throughout, so the events go on to their receivers.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<LuIntSliderDlg*>(watched);
        if (dialog && event->type() == QEvent::WindowTitleChange && !watched->property("watched").toBool()) {
            dialog->setProperty("watched", true);
            connect(dialog, &QDialog::finished, this, [this, dialog](int result) { closed(dialog, result); });
        }
        return false;
    }

    QList<Asked> asked;

private:
    // The dialog is recorded before its slider moves, so the list keeps the value the pane had put
    // in. The new value is set while the dialog reports that it has finished, so it counts only
    // for code that reads the slider after that.
    void closed(LuIntSliderDlg* dialog, int result)
    {
        OxIntSlider* slider = dialog->getSlider();
        asked << Asked{dialog->windowTitle(), slider->getLabel(), slider->whatsThis(), slider->getMin(),
                       slider->getMax(),      slider->getValue(), dialog->size()};
        if (result == QDialog::Accepted && value)
            dialog->setValue(*value);
    }
    // Empty means that the user accepts whatever the slider shows.
    std::optional<int> value;
};

// The album fixture with a fresh question seam for each test. Answers are queued before a slot
// runs, and a question that came up unexpectedly fails the test at its end.
class AlbumPreferences : public RenderAlbumTest {
protected:
    void SetUp() override
    {
        RenderAlbumTest::SetUp();
        OxQuestions::reset();
    }
    void TearDown() override
    {
        // Looked at before the reset below, so that what this test recorded is still there.
        EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
        OxQuestions::reset();
        RenderAlbumTest::TearDown();
    }
    // Runs a preference slot with the user accepting `value`.
    void accept(const char* slot, int value)
    {
        SliderDialogUser user(value);
        // The answer must be waiting before the slot runs, because the dialog is opened and closed
        // within that one call. No pending answers afterwards means that the dialog used it.
        OxQuestions::queueDialogResult(QDialog::Accepted);
        ASSERT_TRUE(QMetaObject::invokeMethod(pane.get(), slot));
        ASSERT_EQ(user.asked.size(), 1);
        ASSERT_EQ(OxQuestions::pendingAnswers(), 0);
    }
    // Found by type alone, so the pane needs no name for its check box.
    QCheckBox* captureCheck() const { return pane->findChild<QCheckBox*>(); }
};

TEST_F(AlbumPreferences, eachRunShowsItsRangeTitlesAndHelp)
{
    // The `shown` values are the settings of an untouched album: icons of 91 pixels, 10 renders
    // and 2048 pixels a side.
    const struct {
        const char* slot;
        const char* title;
        const char* label;
        int minimum;
        int maximum;
        int shown;
        const char* helpStart;
    } runs[] = {
        {"editPrefsIconSize", "Set Icon Size", "Icon pixel size:", 24, 400, 91,
         "<b>Set Icon Size:</b><br>Drag the slider or enter a number to set the display size"},
        {"editPrefsRendCnt", "Render Limits", "Maximum Renders:", 0, 30, 10,
         "<b>Maximum Renders:</b><br>Drag the slider or enter a number to change the maximum number of renders"},
        {"editPrefsMaxRendSize", "Maximum Render Dimensions", "Maximum Image Pixel Dimensions:", 0, 10000, 2048,
         "<b>Maximum Image Pixel Dimensions:</b><br>Drag the slider or enter a number to set the maximum image size"},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.slot);
        SliderDialogUser user;
        // Cancelling leaves the settings as they are, so the next run still finds the starting
        // values.
        OxQuestions::queueCancel();
        ASSERT_TRUE(QMetaObject::invokeMethod(pane.get(), run.slot));
        ASSERT_EQ(user.asked.size(), 1);
        const SliderDialogUser::Asked& asked = user.asked.first();
        EXPECT_EQ(asked.title, QLatin1String(run.title));
        EXPECT_EQ(asked.label, QLatin1String(run.label));
        EXPECT_EQ(asked.minimum, run.minimum);
        EXPECT_EQ(asked.maximum, run.maximum);
        EXPECT_EQ(asked.shown, run.shown);
        EXPECT_TRUE(asked.help.startsWith(QLatin1String(run.helpStart))) << asked.help.toStdString();
        EXPECT_EQ(asked.size, QSize(300, 100));
        // Each run's dialog is gone once the run is over.
        EXPECT_EQ(pane->findChild<LuIntSliderDlg*>(), nullptr);
    }
    EXPECT_EQ(OxQuestions::askedQuestions().size(), 3);
}

TEST_F(AlbumPreferences, renderLimitsAcceptedAtZeroKeepNothingAfterwards)
{
    renders(2);
    // The new limit does not trim the album by itself: two pictures stay and the heading reads "2
    // of 0". The next render applies the limit and empties both the album and its files.
    accept("editPrefsRendCnt", 0);
    EXPECT_EQ(pane->getMaxImages(), 0u);
    EXPECT_EQ(heading(), QStringLiteral(" Renders : 2 of 0")) << "the older pictures stay until the next one";
    ASSERT_TRUE(render());
    EXPECT_EQ(pane->getImageCount(), 0);
    EXPECT_EQ(albumFiles(), QStringList());
    EXPECT_EQ(heading(), QStringLiteral(" Renders : 0 of 0"));
}

TEST_F(AlbumPreferences, iconSizeAcceptedAt24RebuildsEveryThumbnailFromItsFile)
{
    ASSERT_TRUE(render(QSize(64, 48), Qt::red));
    ASSERT_TRUE(render(QSize(30, 60), Qt::blue));
    accept("editPrefsIconSize", 24);
    int x = 0, y = 0;
    pane->getIconSize(x, y);
    EXPECT_EQ(QSize(x, y), QSize(24, 24));
    // Each picture is scaled to fit a square of 24 with its proportions kept: 64 x 48 becomes 24 x
    // 18, and 30 x 60 becomes 12 x 24.
    const QSize expected[] = {QSize(24, 18), QSize(12, 24)};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QImage thumbnail = pane->getImageItem(i)->getThumbnail().toImage();
        EXPECT_EQ(thumbnail.size(), expected[i]);
        // The colour at the centre tells which picture the thumbnail came from, so a mix-up of the
        // two would show. It is compared with some tolerance.
        EXPECT_TRUE(oxtest::nearColour(thumbnail.pixelColor(thumbnail.width() / 2, thumbnail.height() / 2),
                                       i == 0 ? QColor(Qt::red) : QColor(Qt::blue)));
    }
    EXPECT_EQ(pane->getIconView()->iconSize(), QSize(24, 24));
    EXPECT_EQ(pane->getIconView()->count(), 2);
}

TEST_F(AlbumPreferences, maximumDimensionsAcceptedAt500RefuseLargerRenders)
{
    accept("editPrefsMaxRendSize", 500);
    EXPECT_EQ(captureCheck()->text(), QStringLiteral("Capture Renders (500 x 500)"));
    // One side over the limit is enough: first only the width is 501, then only the height.
    // Exactly 500 x 500 is still taken. A refused picture does not make render() fail, so the
    // image count has to tell.
    ASSERT_TRUE(render(QSize(501, 10)));
    ASSERT_TRUE(render(QSize(10, 501)));
    EXPECT_EQ(pane->getImageCount(), 0);
    ASSERT_TRUE(render(QSize(500, 500)));
    EXPECT_EQ(pane->getImageCount(), 1);
}

TEST_F(AlbumPreferences, cancelAppliesNothingAndStillRefreshes)
{
    renders(1);
    for (const char* slot : {"editPrefsIconSize", "editPrefsRendCnt", "editPrefsMaxRendSize"}) {
        SCOPED_TRACE(slot);
        // Empties the heading first, so the text found after the slot can only come from a
        // refresh.
        pane->findChild<QLabel*>()->clear();
        // The 3 is never applied, because closed() moves the slider only when the dialog was
        // accepted. The checks after the loop confirm the old values.
        SliderDialogUser user(3);
        OxQuestions::queueCancel();
        ASSERT_TRUE(QMetaObject::invokeMethod(pane.get(), slot));
        EXPECT_EQ(user.asked.size(), 1);
        EXPECT_EQ(heading(), QStringLiteral(" Renders : 1 of 10"));
    }
    int x = 0, y = 0;
    pane->getIconSize(x, y);
    EXPECT_EQ(QSize(x, y), QSize(91, 91));
    unsigned int width = 0, height = 0;
    pane->getMaxDimensions(width, height);
    EXPECT_EQ(QSize(int(width), int(height)), QSize(2048, 2048));
    EXPECT_EQ(captureCheck()->text(), QStringLiteral("Capture Renders (2048 x 2048)"));
}

TEST(AlbumSliderDialog, isAFixedModalDialogWithItsGridSliderAndButtons)
{
    QWidget parent;
    LuIntSliderDlg dialog(&parent, 0, 30, 1);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("LuIntSliderDlg"));
    EXPECT_TRUE(dialog.isModal());
    for (Qt::WindowType hint : {Qt::MSWindowsFixedSizeDialogHint, Qt::WindowTitleHint, Qt::WindowSystemMenuHint})
        EXPECT_TRUE(dialog.windowFlags().testFlag(hint)) << hint;

    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->objectName(), QStringLiteral("LuIntSliderDlgLayout"));
    EXPECT_EQ(grid->rowMinimumHeight(0), 10);
    EXPECT_EQ(grid->rowMinimumHeight(2), 10);
    OxIntSlider* slider = dialog.getSlider();
    int row = -1, column = -1, rows = 0, columns = 0;
    // Gives the cell and the span of the slider. As a rectangle that is column 0 and row 1, two
    // columns wide and one row high, so it lies between the two spacing rows 0 and 2.
    grid->getItemPosition(grid->indexOf(slider), &row, &column, &rows, &columns);
    EXPECT_EQ(QRect(column, row, columns, rows), QRect(0, 1, 2, 1));
    EXPECT_EQ(slider->getValue(), 0);
    EXPECT_TRUE(slider->isClamped());

    dialog.setTitles(QStringLiteral("Render Limits"), QStringLiteral("Maximum Renders:"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Render Limits"));
    // The second title serves both as the slider's object name and as its visible label.
    EXPECT_EQ(slider->objectName(), QStringLiteral("Maximum Renders:"));
    EXPECT_EQ(slider->getLabel(), QStringLiteral("Maximum Renders:"));
    // Clamped: a stored value beyond the range shows as the range's end.
    dialog.setValue(50);
    EXPECT_EQ(dialog.getValue(), 30);
    // The last argument becomes the value. Had the 30 from before been kept, the clamped slider
    // would show 9 and not 7.
    dialog.setSliderRange(5, 9, 1, 7);
    EXPECT_EQ(QSize(slider->getMin(), slider->getMax()), QSize(5, 9));
    EXPECT_EQ(dialog.getValue(), 7);

    QPushButton* cancel = nullptr;
    QPushButton* accept = nullptr;
    QPushButton* whatsThis = nullptr;
    // Sorts the buttons by their text. The nested condition yields one of the three pointers
    // itself, which is then assigned; a button with any other text ends up as `whatsThis`.
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        (button->text() == QLatin1String("Cancel")   ? cancel
         : button->text() == QLatin1String("Accept") ? accept
                                                     : whatsThis) = button;
    ASSERT_TRUE(cancel && accept && whatsThis);
    EXPECT_FALSE(cancel->isDefault());
    // As the default button, Accept also answers the Enter key.
    EXPECT_TRUE(accept->isDefault());
    EXPECT_EQ(cancel->minimumWidth(), OxStyle::customMetric(11));
    EXPECT_EQ(accept->minimumWidth(), OxStyle::customMetric(11));
    EXPECT_EQ(whatsThis->height(), 20);
    EXPECT_FALSE(whatsThis->icon().isNull());
    EXPECT_TRUE(whatsThis->whatsThis().contains(QLatin1String("with the \"What's This?\" cursor, select an interface")));
}

TEST(AlbumSliderDialog, theButtonsAnswerTheDialogAsTheUserClicksThem)
{
    for (const QString& button : {QStringLiteral("Accept"), QStringLiteral("Cancel")}) {
        SCOPED_TRACE(button.toStdString());
        LuIntSliderDlg dialog(nullptr, 0, 30, 1);
        // Queued before exec(), which does not return until the dialog closes. The timer fires
        // once the dialog's own event loop runs, and by then it is the active modal widget. Taking
        // `button` by reference is fine, since exec() ends within the same round.
        QTimer::singleShot(0, [&button] {
            if (QWidget* shown = QApplication::activeModalWidget())
                for (QPushButton* candidate : shown->findChildren<QPushButton*>())
                    if (candidate->text() == button)
                        candidate->click();
        });
        EXPECT_EQ(dialog.exec(), button == QLatin1String("Accept") ? QDialog::Accepted : QDialog::Rejected);
    }
}

// Checks what each action says about itself, then runs it with no album pane open.
TEST(AlbumPreferenceActions, nameTheirCommandsInTheAlbumGroupAndDoNothingWithoutThePane)
{
    const struct {
        // Makes the action inside the loop, so that each lives for one round and is then deleted.
        std::function<OxAction*()> make;
        const char* text;
        const char* description;
    } actions[] = {
        {[] { return new OxRendAlbumPrefsIconSizeAction; }, "Icon Size...", "Modify the thumbnail icon size"},
        {[] { return new OxRendAlbumPrefsRendCntAction; }, "Number of Renders...",
         "Modify the maximum number fo renders to track"},
        {[] { return new OxRendAlbumPrefsRendSizeAction; }, "Maximum Render Size...",
         "Modify the maximum render size to capture"},
    };
    // This test has no fixture to clear the questions, so it does so itself; otherwise those of an
    // earlier test could be counted at the end.
    OxQuestions::reset();
    for (const auto& a : actions) {
        SCOPED_TRACE(a.text);
        std::unique_ptr<OxAction> action(a.make());
        EXPECT_EQ(action->text(), QLatin1String(a.text));
        EXPECT_EQ(action->getDescription(), QLatin1String(a.description));
        EXPECT_EQ(action->getActionGroup(), QStringLiteral("Render Album"));
        action->executeAction();
    }
    EXPECT_EQ(OxQuestions::askedQuestions(), QStringList()) << "no album pane, no dialog";
}

} // namespace
