/*
 * Shows seven web or static pages in one browser and tracks which of the six steps have been
 * opened. The button slots lead to showPage, which picks the web address or the local page by the
 * online flag, then marks a step as done and saves. That flag comes from a request to the web
 * host: testConnection numbers and sends it, and testFinished accepts only the newest number. The
 * first accepted answer loads the current page and starts a repeating timer.
 */
#include "oxquickstartpane.h"

#include "oxapp.h"
#include "oxappsettings.h"
#include "oxdividerbar.h"
#include "oxfileio.h"
#include "oxstaticbrowser.h"
#include "oxstyledbutton.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {
// Counts the landing page and the six steps. buttonTexts has no entry for page 0, so step n uses
// text n - 1.
constexpr int pageCount = 7;
// Fifteen minutes between the repeated connection tests.
constexpr int connectionTestMs = 900000;
// Qt::AlignLeft (0x01) combined with Qt::AlignVCenter (0x80).
constexpr int leftAndVerticallyCentred = 0x81;
const char settingsGroup[] = "OxaQuickStart";

const char* const buttonTexts[6] = {" Step 1: Load and Customize a Figure", " Step 2: Pose a Figure",
                                    " Step 3: Add a Scene or Backdrop",     " Step 4: Apply Lighting",
                                    " Step 5: Render and Save Your Image",  " Step 6: Next Steps"};

// The settings key of a page's value: "Landing…" for page 0, "Step<N>…" for the steps.
QString pageKey(int page, const char* what)
{
    // Page 3 with "Done" gives "Step3Done", and page 0 with "URL" gives "LandingURL".
    return (page == 0 ? QStringLiteral("Landing") : QStringLiteral("Step%1").arg(page)) + QLatin1String(what);
}

int customMetric(const QWidget* widget, int offset)
{
    return widget->style()->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + offset), nullptr, widget);
}
} // namespace

struct OxQuickstartPane::Private {
    bool shownOnce = false;
    bool buttonsHidden = false;
    // Starts true, so a page opened before the first answer is requested from the web.
    bool online = true;
    std::array<bool, pageCount> done{}; // index 0 unused: the landing page is never "done"
    int currentPage = 0;
    int requestId = 0;
    std::array<QString, pageCount> urls;
    std::array<QString, pageCount> statics;
    std::array<OxStyledButton*, pageCount> buttons{};
    QWidget* buttonArea = nullptr;
    OxDividerBar* divider = nullptr;
    OxStaticBrowser* browser = nullptr;
    // Null until the first accepted answer, which is how testFinished tells it from later ones.
    QTimer* connectionTimer = nullptr;
    // One client for the pane's life; the reply of the test in flight.
    QNetworkAccessManager* network = nullptr;
};

QString OxQuickstartPane::webHost()
{
    // Read on each call; an unset or empty variable falls back to the built-in host. Page
    // addresses already built keep the host they were given.
    const QString host = qEnvironmentVariable("NUVORA_QUICKSTART_HOST");
    return host.isEmpty() ? QStringLiteral(OXQUICKSTART_HOST) : host;
}

OxQuickstartPane::OxQuickstartPane() : OxPane(QStringLiteral("QuickStart")), d(std::make_unique<Private>())
{
    // Defaults come first because loadSettings keeps the present value wherever no setting is
    // stored.
    for (int page = 0; page < pageCount; ++page) {
        d->urls[page] = webHost() + (page == 0 ? QStringLiteral("/redirects/nuvora/quickstart/index.html")
                                               : QStringLiteral("/redirects/nuvora/quickstart/step%1.html").arg(page));
        d->statics[page] =
            page == 0 ? QStringLiteral("/QuickStart/quickstart.html") : QStringLiteral("/QuickStart/quickstart%1.html").arg(page);
    }
    d->network = new QNetworkAccessManager(this);
    const int margin = customMetric(this, 0);
    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(margin, margin, margin, margin);
    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);

    d->buttonArea = new QWidget(this);
    d->buttonArea->setObjectName(QStringLiteral("QuickStartButtonArea"));
    // Must run before the buttons are made, as they take their checked state from the loaded
    // flags.
    loadSettings();
    inner->addWidget(d->buttonArea);
    auto* buttons = new QVBoxLayout(d->buttonArea);
    buttons->setSpacing(3);
    buttons->setContentsMargins(margin, margin, margin, margin);

    d->browser = new OxStaticBrowser(this, QStringLiteral("QuickStartBrowser"), true);
    d->browser->setFrameStyle(0);
    d->browser->setMinimumSize(250, 300);
    mainLayout->addWidget(d->browser);
    // A bar between the browser above and the buttons below.
    d->divider = new OxDividerBar(this, Qt::Vertical, QStringLiteral("QuickStartDivider"), OxDividerBar::SunkenBar);
    d->divider->enableToggleBar(true);
    connect(d->divider, &OxDividerBar::toggleBarActivated, this, &OxQuickstartPane::toggleHideButtons);
    mainLayout->addWidget(d->divider);

    void (OxQuickstartPane::*const shows[pageCount])() = {
        &OxQuickstartPane::showLanding, &OxQuickstartPane::showStep1, &OxQuickstartPane::showStep2, &OxQuickstartPane::showStep3,
        &OxQuickstartPane::showStep4,   &OxQuickstartPane::showStep5, &OxQuickstartPane::showStep6};
    for (int step = 1; step < pageCount; ++step) {
        auto* button = new OxStyledButton(d->buttonArea, QStringLiteral("QuickStartStep%1").arg(step));
        button->setText(QString::fromLatin1(buttonTexts[step - 1]));
        button->setButtonTextFormat(leftAndVerticallyCentred);
        button->setMinimumWidth(customMetric(this, 11));
        button->setCheckable(true);
        button->setChecked(d->done[step]);
        connect(button, &QPushButton::clicked, this, shows[step]);
        buttons->addWidget(button);
        d->buttons[step] = button;
    }
    // Skips the unused entry 0, which is false and would keep the condition from holding. With all
    // six steps opened, the pane starts with its buttons folded away.
    if (std::all_of(d->done.begin() + 1, d->done.end(), [](bool done) { return done; }))
        toggleHideButtons();
    mainLayout->addLayout(inner);
    // Needs the buttons, because the hint counts a height of 0 while there is none.
    setMinimumSize(minimumSizeHint());
}

// Defined here, where Private is complete, as the unique_ptr must be able to delete it.
OxQuickstartPane::~OxQuickstartPane() = default;

QSize OxQuickstartPane::minimumSizeHint() const
{
    const int m = customMetric(this, 0);
    const int m17 = customMetric(this, 17);
    const int h1 = d->buttons[1] ? d->buttons[1]->height() : 0;
    // With metrics of 5 and 20 and a button 30 high, this gives 8 * 5 + 250 = 290 by 20 + 6 * (30
    // + 10 + 62) = 632.
    return QSize(8 * m + 250, m17 + 6 * (h1 + 2 * m + 62));
}

void OxQuickstartPane::loadSettings()
{
    const OxAppSettings settings{QLatin1String(settingsGroup)};
    for (int page = 0; page < pageCount; ++page) {
        if (page > 0)
            d->done[page] = settings.getBoolValue(pageKey(page, "Done"), false);
        d->urls[page] = settings.getValue(pageKey(page, "URL"), d->urls[page]).toString();
        d->statics[page] = settings.getValue(pageKey(page, "Static"), d->statics[page]).toString();
    }
}

void OxQuickstartPane::saveSettings()
{
    OxAppSettings settings{QLatin1String(settingsGroup)};
    for (int page = 1; page < pageCount; ++page)
        settings.setBoolValue(pageKey(page, "Done"), d->done[page]);
    // Addresses are written even while they are still defaults, so after the first save the stored
    // ones win over those the constructor builds.
    for (int page = 0; page < pageCount; ++page) {
        settings.setValue(pageKey(page, "URL"), d->urls[page]);
        settings.setValue(pageKey(page, "Static"), d->statics[page]);
    }
}

// Expects a page from 0 to 6, which indexes the arrays unchecked. The test it starts answers
// later, so this call still goes by the previous result.
void OxQuickstartPane::showPage(int page)
{
    if (page > 0)
        testConnection();
    if (d->online)
        d->browser->setSource(d->urls[page]);
    else
        showStaticSource(d->statics[page]);
    d->currentPage = page;
    if (page > 0) {
        d->done[page] = true;
        // Clicking a checkable button flips it, so a second click on an opened step would clear
        // its mark without this.
        d->buttons[page]->setChecked(true);
        saveSettings();
    }
}

void OxQuickstartPane::showLanding()
{
    showPage(0);
}
void OxQuickstartPane::showStep1()
{
    showPage(1);
}
void OxQuickstartPane::showStep2()
{
    showPage(2);
}
void OxQuickstartPane::showStep3()
{
    showPage(3);
}
void OxQuickstartPane::showStep4()
{
    showPage(4);
}
void OxQuickstartPane::showStep5()
{
    showPage(5);
}
void OxQuickstartPane::showStep6()
{
    showPage(6);
}

// Shows the current page again, whichever page's address has changed. If that page is a step,
// showPage also saves the new address; on the landing page it does not.
void OxQuickstartPane::setUrl(int page, const QString& url)
{
    d->urls[page] = url;
    showPage(d->currentPage);
}

// While online, the repeat loads the web page again; the new path counts only once the host has
// failed to answer.
void OxQuickstartPane::setStatic(int page, const QString& path)
{
    d->statics[page] = path;
    showPage(d->currentPage);
}

void OxQuickstartPane::setStep1URL(const QString& url)
{
    setUrl(1, url);
}
void OxQuickstartPane::setStep2URL(const QString& url)
{
    setUrl(2, url);
}
void OxQuickstartPane::setStep3URL(const QString& url)
{
    setUrl(3, url);
}
void OxQuickstartPane::setStep4URL(const QString& url)
{
    setUrl(4, url);
}
void OxQuickstartPane::setStep5URL(const QString& url)
{
    setUrl(5, url);
}
void OxQuickstartPane::setStep6URL(const QString& url)
{
    setUrl(6, url);
}
void OxQuickstartPane::setLandingURL(const QString& url)
{
    setUrl(0, url);
}
void OxQuickstartPane::setStep1Static(const QString& path)
{
    setStatic(1, path);
}
void OxQuickstartPane::setStep2Static(const QString& path)
{
    setStatic(2, path);
}
void OxQuickstartPane::setStep3Static(const QString& path)
{
    setStatic(3, path);
}
void OxQuickstartPane::setStep4Static(const QString& path)
{
    setStatic(4, path);
}
void OxQuickstartPane::setStep5Static(const QString& path)
{
    setStatic(5, path);
}
void OxQuickstartPane::setStep6Static(const QString& path)
{
    setStatic(6, path);
}
void OxQuickstartPane::setLandingStatic(const QString& path)
{
    setStatic(0, path);
}
QString OxQuickstartPane::getStep1URL()
{
    return d->urls[1];
}
QString OxQuickstartPane::getStep2URL()
{
    return d->urls[2];
}
QString OxQuickstartPane::getStep3URL()
{
    return d->urls[3];
}
QString OxQuickstartPane::getStep4URL()
{
    return d->urls[4];
}
QString OxQuickstartPane::getStep5URL()
{
    return d->urls[5];
}
QString OxQuickstartPane::getStep6URL()
{
    return d->urls[6];
}
QString OxQuickstartPane::getLandingURL()
{
    return d->urls[0];
}
QString OxQuickstartPane::getStep1Static()
{
    return d->statics[1];
}
QString OxQuickstartPane::getStep2Static()
{
    return d->statics[2];
}
QString OxQuickstartPane::getStep3Static()
{
    return d->statics[3];
}
QString OxQuickstartPane::getStep4Static()
{
    return d->statics[4];
}
QString OxQuickstartPane::getStep5Static()
{
    return d->statics[5];
}
QString OxQuickstartPane::getStep6Static()
{
    return d->statics[6];
}
QString OxQuickstartPane::getLandingStatic()
{
    return d->statics[0];
}

// The path is appended as it stands, so the defaults bring their own leading slash. If the file
// cannot be opened, the browser keeps what it shows.
void OxQuickstartPane::showStaticSource(const QString& path)
{
    const QString file = oxApp->getResourcesPath() + path;
    QFile page(file);
    if (!page.open(QIODevice::ReadOnly))
        return;
    d->browser->setText(QString::fromUtf8(page.readAll()), OxFileIO::getFilePath(file));
}

void OxQuickstartPane::testConnection()
{
    QNetworkReply* reply = d->network->get(QNetworkRequest(QUrl(QStringLiteral("http://") + webHost() + QLatin1Char('/'))));
    reply->setProperty("requestId", ++d->requestId);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { connectionAnswered(reply); });
}

void OxQuickstartPane::connectionAnswered(QNetworkReply* reply)
{
    // The reply is still emitting its signal, so the event loop deletes it later; it stays
    // readable below.
    reply->deleteLater();
    testFinished(reply->property("requestId").toInt(), reply->error() != QNetworkReply::NoError);
}

void OxQuickstartPane::testFinished(int id, bool error)
{
    // If tests 1, 2 and 3 are under way, only the answer to 3 is used, in whatever order they
    // arrive.
    if (id != d->requestId)
        return;
    d->online = !error;
    // Later answers change only the flag, so the page being read is not reloaded. This also
    // prevents a loop: showPage on a step starts a new test, whose answer would otherwise show the
    // page and test again.
    if (d->connectionTimer)
        return;
    d->connectionTimer = new QTimer(this);
    d->connectionTimer->setObjectName(QStringLiteral("QuickStartHttpTimer"));
    connect(d->connectionTimer, &QTimer::timeout, this, &OxQuickstartPane::testConnection);
    d->connectionTimer->start(connectionTestMs);
    showPage(d->currentPage);
}

// Keeps its own flag instead of asking isVisible, which is false for a child while the pane itself
// is not shown, as in the constructor.
void OxQuickstartPane::toggleHideButtons()
{
    d->buttonsHidden = !d->buttonsHidden;
    d->buttonArea->setVisible(!d->buttonsHidden);
}

void OxQuickstartPane::showEvent(QShowEvent* event)
{
    OxPane::showEvent(event);
    // Show events come again whenever the pane reappears; only the first one starts a test here,
    // and the timer carries on later.
    if (!d->shownOnce) {
        d->shownOnce = true;
        testConnection();
    }
}

void OxQuickstartPane::restoreSettings(OxAppSettings& settings)
{
    OxPane::restoreSettings(settings);
    // Opened from the Window menu: a closed pane asks the web host nothing.
    hidePane();
}
