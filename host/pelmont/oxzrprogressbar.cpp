#include "oxzrprogressbar.h"

#include "oxapp.h"

OxZRProgressBar::OxZRProgressBar(OxApp* app)
{
    connect(app, &OxApp::progressStarted, this, [this](const QString&, int steps, bool) { progressStarting(steps); });
    connect(app, &OxApp::progressChanged, this, [this](int value, int) { progressUpdate(value); });
    // The application ends a cancelled operation with the same signal.
    connect(app, &OxApp::progressFinished, this, &OxZRProgressBar::progressFinished);
}

void OxZRProgressBar::progressStarting(int totalSteps)
{
    m_totalSteps = totalSteps;
}

// Without a start there is no whole to take a share of: a host must never see
// an infinite or undefined fraction.
void OxZRProgressBar::progressUpdate(int steps)
{
    if (m_callback && m_totalSteps > 0)
        m_callback(float(steps) / float(m_totalSteps));
}

void OxZRProgressBar::progressFinished()
{
    m_callback = nullptr;
    m_totalSteps = 0;
}
