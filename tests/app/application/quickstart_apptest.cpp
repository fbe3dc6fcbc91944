/*
 * Opens the quick start pane from the menu while its host variable names a closed loopback port,
 * then checks that the landing text and the second step's text still appear, that the step's
 * button becomes checked and that settings.ini records it as done.
 */
#include "oxapp.h"
#include "oxapplicationtest.h"
#include "oxappsettings.h"
#include "oxmainwindow.h"
#include "oxpane.h"
#include "oxpanemgr.h"
#include "oxstaticbrowser.h"
#include "oxstyledbutton.h"

#include <QSettings>
#include <QTcpServer>
#include <QTest>

namespace {
using QuickstartInTheWindow = oxtest::ApplicationTest;

// Waits up to five seconds for the text, handling events meanwhile; without the browser it returns
// false at once.
bool browserShows(QWidget* pane, const QString& text)
{
    auto* browser = pane->findChild<OxStaticBrowser*>(QStringLiteral("QuickStartBrowser"));
    return browser && QTest::qWaitFor([&] { return browser->toPlainText().contains(text); }, 5000);
}
} // namespace

TEST_F(QuickstartInTheWindow, withTheHostRefusingTheStepsComeFromTheStaticPagesAndAreRemembered)
{
    // A loopback port nobody listens on: the host refuses.
    QTcpServer closed;
    // With no port given, the system picks a free one. It is read before close(), after which
    // serverPort() would give 0.
    closed.listen(QHostAddress::LocalHost);
    const QByteArray refusing = "127.0.0.1:" + QByteArray::number(closed.serverPort());
    closed.close();
    qputenv("NUVORA_QUICKSTART_HOST", refusing);

    triggerMenu(QStringLiteral("Window/QuickStart"));
    OxPane* pane = window->getPaneMgr()->findPane(QStringLiteral("OxQuickstartPane"));
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->isPaneShown());
    EXPECT_TRUE(browserShows(pane, QStringLiteral("Welcome to Nuvora")));
    screenshot(QStringLiteral("landing"));

    auto* step2 = pane->findChild<OxStyledButton*>(QStringLiteral("QuickStartStep2"));
    ASSERT_NE(step2, nullptr);
    QTest::mouseClick(step2, Qt::LeftButton);
    EXPECT_TRUE(browserShows(pane, QStringLiteral("Pose a Figure")));
    EXPECT_TRUE(step2->isChecked());
    const QSettings stored(oxApp->getAppDataPath() + QStringLiteral("/settings.ini"), QSettings::IniFormat);
    EXPECT_TRUE(stored.value(QStringLiteral("OxaQuickStart/Step2Done")).toBool());
    qputenv("NUVORA_QUICKSTART_HOST", "127.0.0.1:9");
}
