/*
 * Mirrors the application's running operation in a row of label, bar and Cancel button. Signals
 * from oxApp drive it: started fills and shows the row, changed moves the bar and finished hides
 * it. A press on Cancel passes the request to the application and leaves the row up until finished
 * runs.
 */
#include "oxprogresswgt.h"

#include "oxapp.h"
#include "oxstyle.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

OxProgressWgt::OxProgressWgt(QWidget* parent)
    : QWidget(parent), m_label(new QLabel), m_bar(new QProgressBar), m_cancel(new QPushButton(tr("Cancel")))
{
    setObjectName(QStringLiteral("OxProgressWgt"));
    auto* layout = new QHBoxLayout(this);
    const int margin = OxStyle::customMetric(OxStyle::MarginMetric);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(margin);
    // The status bar cuts its message where this widget starts; a rule and
    // some room keep the cut text apart from the operation's own.
    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::VLine);
    rule->setFrameShadow(QFrame::Sunken);
    layout->addSpacing(2 * margin);
    layout->addWidget(rule);
    layout->addWidget(m_label);
    m_bar->setFixedWidth(160);
    layout->addWidget(m_bar);
    layout->addWidget(m_cancel);
    m_cancel->hide();
    hide();
    connect(m_cancel, &QPushButton::clicked, this, &OxProgressWgt::cancelClicked);
    if (!oxApp)
        return;
    connect(oxApp, &OxApp::progressStarted, this, &OxProgressWgt::started);
    connect(oxApp, &OxApp::progressChanged, this, &OxProgressWgt::changed);
    connect(oxApp, &OxApp::progressFinished, this, &OxProgressWgt::finished);
    connect(oxApp, &OxApp::progressCancelEnabled, this, &OxProgressWgt::cancelEnabled);
    // A widget made in the middle of an operation has missed progressStarted, so it catches up
    // from the application's current state, with Cancel hidden until the application enables it.
    if (oxApp->progressIsActive())
        started(oxApp->getProgressText(), oxApp->getProgressSteps(), false);
}

void OxProgressWgt::started(const QString& text, int steps, bool canCancel)
{
    m_label->setText(text);
    // Zero or negative steps give the range 0 to 0, which Qt shows as a busy indicator.
    m_bar->setRange(0, qMax(0, steps));
    m_bar->setValue(0);
    // A cancelled operation leaves the button disabled, so it is enabled again for the next one.
    m_cancel->setEnabled(true);
    m_cancel->setVisible(canCancel);
    show();
}

void OxProgressWgt::changed(int value, int steps)
{
    // Signals from a finished operation may still arrive from a worker thread.
    if (!oxApp || !oxApp->progressIsActive())
        return;
    if (!isVisible())
        started(oxApp->getProgressText(), steps, m_cancel->isVisible());
    m_bar->setRange(0, qMax(0, steps));
    // The value is kept within the range: 12 of 10 steps shows as 10.
    m_bar->setValue(qBound(0, value, qMax(0, steps)));
}

void OxProgressWgt::finished()
{
    hide();
    m_cancel->hide();
    m_label->clear();
}

void OxProgressWgt::cancelEnabled(bool enabled)
{
    m_cancel->setVisible(enabled);
}

void OxProgressWgt::cancelClicked()
{
    if (!oxApp)
        return;
    oxApp->cancelProgress();
    m_cancel->setEnabled(false);
    m_label->setText(tr("Cancelling..."));
}
