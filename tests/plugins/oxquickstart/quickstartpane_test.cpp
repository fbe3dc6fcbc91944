/*
 * Runs the quick-start pane against a small web host inside the test process and checks when it
 * tests the connection, which pages it shows and what it saves. The host records each path asked
 * for, so a connection test shows up as "/" and a page as its full path. Host and pane share the
 * event loop, so the tests must wait with the loop running for anything to arrive. One further
 * test needs no pane and checks the HTML pages among the resources.
 */
#include <gtest/gtest.h>

#include "loopbackhost.h"
#include "oxapp.h"
#include "oxappsettings.h"
#include "oxdividerbar.h"
#include "oxquickstartpane.h"
#include "oxstaticbrowser.h"
#include "oxstyledbutton.h"
#include "oxtesthelpers.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTest>

namespace {
const QString group = QStringLiteral("OxaQuickStart");

// A pane on a web host of the test's own, its settings cleared first.
class QuickstartPane : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Settings outlive a pane, so values left by an earlier test would change which steps
        // count as done and which addresses are used.
        OxAppSettings settings(group);
        for (const QString& page : {"Landing", "Step1", "Step2", "Step3", "Step4", "Step5", "Step6"})
            for (const char* what : {"Done", "URL", "Static"})
                settings.removeValue(page + QLatin1String(what));
        // Has to be set before a test creates its pane, which is why showPane() is called from the
        // tests and not from here.
        qputenv("NUVORA_QUICKSTART_HOST", host.address().toLatin1());
    }
    // The test's host goes away with the fixture, so the variable must not keep its port.
    void TearDown() override { qputenv("NUVORA_QUICKSTART_HOST", "127.0.0.1:9"); }

    std::unique_ptr<OxQuickstartPane> showPane()
    {
        auto pane = std::make_unique<OxQuickstartPane>();
        pane->resize(400, 700);
        pane->show();
        return pane;
    }
    static OxStaticBrowser* browser(OxQuickstartPane& pane)
    {
        return pane.findChild<OxStaticBrowser*>(QStringLiteral("QuickStartBrowser"));
    }
    static bool shows(OxQuickstartPane& pane, const QString& text)
    {
        // Keeps events running while it waits, which lets the host answer, and gives up after five
        // seconds.
        return QTest::qWaitFor([&] { return browser(pane)->toPlainText().contains(text); }, 5000);
    }

    LoopbackHost host;
};
} // namespace

TEST_F(QuickstartPane, theFirstShowTestsOnceAndPagesComeFromTheHostWhileItAnswers)
{
    auto pane = showPane();
    ASSERT_TRUE(shows(*pane, "served /redirects/nuvora/quickstart/index.html"));
    // The "/" is the connection test and the second path the landing page, which is fetched after
    // it.
    EXPECT_EQ(host.paths(), QStringList({"/", "/redirects/nuvora/quickstart/index.html"}));
    pane->hide();
    pane->show();
    // Leaves time for an unwanted request to reach the host before they are counted.
    QTest::qWait(100);
    EXPECT_EQ(host.requests(), 2) << "a later show tests nothing";

    pane->showStep2();
    EXPECT_EQ(browser(*pane)->getRequestedSource().toString(),
              "http://" + host.address() + "/redirects/nuvora/quickstart/step2.html");
    ASSERT_TRUE(shows(*pane, "served /redirects/nuvora/quickstart/step2.html"));
    // One test came from the first show and one from the step; the second show added none.
    EXPECT_TRUE(host.paths().count("/") == 2) << "the step tested the connection again";
    EXPECT_TRUE(OxAppSettings(group).getBoolValue("Step2Done", false));
}

TEST_F(QuickstartPane, aRefusingHostGivesTheStaticPagesWithTheirPictures)
{
    // The host closes before the pane exists, so already its first test fails. The variable still
    // holds the port noted in SetUp.
    host.refuse();
    auto pane = showPane();
    ASSERT_TRUE(shows(*pane, "Welcome to Nuvora"));
    // The picture is asked for by the bare name a page would use, and its bytes must decode to an
    // image.
    const QVariant resource = browser(*pane)->loadResource(QTextDocument::ImageResource, QUrl("quickstart.png"));
    const QImage picture = QImage::fromData(resource.toByteArray());
    EXPECT_FALSE(picture.isNull());
    oxtest::saveArtefact(pane->grab().toImage(), "quickstart-landing");

    pane->showStep5();
    EXPECT_TRUE(shows(*pane, "Render and Save Your Image"));

    // A result for an older request changes nothing.
    pane->testFinished(-1, false);
    pane->showStep4();
    EXPECT_TRUE(shows(*pane, "Apply Lighting")) << "still offline";
}

TEST_F(QuickstartPane, withEveryStepDoneTheButtonsStartHiddenAndTheDividerShowsThem)
{
    // Written after the fixture has cleared the settings and before the pane is made, so that it
    // starts with all six steps done.
    for (int step = 1; step <= 6; ++step)
        OxAppSettings(group).setBoolValue(QStringLiteral("Step%1Done").arg(step), true);
    auto pane = showPane();
    QWidget* buttons = pane->findChild<QWidget*>("QuickStartButtonArea");
    EXPECT_FALSE(buttons->isVisible());
    // Sends the divider's signal directly, in place of a user's click on the bar.
    emit pane->findChild<OxDividerBar*>("QuickStartDivider")->toggleBarActivated();
    EXPECT_TRUE(buttons->isVisible());
}

TEST_F(QuickstartPane, aNewAddressForTheShownStepShowsItAgainTestsAndSaves)
{
    auto pane = showPane();
    ASSERT_TRUE(shows(*pane, "served /redirects/nuvora/quickstart/index.html"));
    pane->showStep3();
    ASSERT_TRUE(shows(*pane, "step3.html"));
    // Taken once step 3 is on show, so the one further test counted below belongs to the new
    // address.
    const int tests = host.paths().count("/");
    pane->setStep3URL(host.address() + "/elsewhere.html");
    ASSERT_TRUE(shows(*pane, "served /elsewhere.html"));
    EXPECT_EQ(host.paths().count("/"), tests + 1);
    EXPECT_EQ(OxAppSettings(group).getValue("Step3URL").toString(), host.address() + "/elsewhere.html");
}

TEST_F(QuickstartPane, tenTestsShareOneClientAndLeaveNoReplyBehind)
{
    auto pane = showPane();
    for (int i = 0; i < 10; ++i)
        pane->testConnection();
    // Ten tests from the loop and one from the first show make 11.
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.paths().count("/") >= 11; }, 5000));
    QTest::qWait(100);
    // Objects given to deleteLater() go only when this event is delivered, so it is delivered now,
    // before the remaining replies are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Direct children only, so a manager owned by a widget inside the pane is not counted.
    EXPECT_EQ(pane->findChildren<QNetworkAccessManager*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    const auto replies = pane->findChildren<QNetworkReply*>();
    EXPECT_EQ(std::count_if(replies.begin(), replies.end(), [](QNetworkReply* r) { return r->isRunning(); }), 0);
    EXPECT_LE(replies.size(), 1) << "only the browser's page may still be on its way";
}

TEST_F(QuickstartPane, clickingACheckedStepLeavesItChecked)
{
    host.refuse();
    auto pane = showPane();
    auto* step1 = pane->findChild<OxStyledButton*>("QuickStartStep1");
    ASSERT_NE(step1, nullptr);
    QTest::mouseClick(step1, Qt::LeftButton);
    EXPECT_TRUE(step1->isChecked());
    // An ordinary checkable button would be unchecked by this second click.
    QTest::mouseClick(step1, Qt::LeftButton);
    EXPECT_TRUE(step1->isChecked());
    EXPECT_EQ(step1->text(), " Step 1: Load and Customize a Figure");
}

TEST(QuickstartPages, theShippedPagesParseAndLinkOnlyStagedFiles)
{
    const QDir pages(oxApp->getResourcesPath() + "/QuickStart");
    const QStringList files = pages.entryList({"*.html"}, QDir::Files);
    // The landing page and six steps.
    ASSERT_EQ(files.size(), 7);
    // Captures the quoted target of each href or src. It must exist as a file relative to the
    // pages' folder, so a link to a web address would fail as well.
    static const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"]+)\""));
    for (const QString& name : files) {
        const auto check = oxtest::runProgram("xmllint", {"--html", "--noout", pages.filePath(name)});
        EXPECT_EQ(check.exitCode, 0) << name.toStdString() << check.error.toStdString();
        QFile page(pages.filePath(name));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(page.readAll());
        for (auto match = link.globalMatch(text); match.hasNext();)
            EXPECT_TRUE(QFile::exists(pages.filePath(match.next().captured(1)))) << name.toStdString();
    }
}
