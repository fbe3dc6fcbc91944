/*
 * Starts a child process, gathers its two output streams as text and announces its end once the
 * remaining output is read. A normal end arrives through the QProcess finished signal and a failed
 * launch through a direct call from run, and both pass through internalProcessFinished. Connect to
 * processFinished before calling run, since a failed launch emits it before run returns.
 */
#include "oxdelightprocess.h"

#include "oxapp.h"

#include <QCoreApplication>
#include <QtDebug>

OxDelightProcess::OxDelightProcess(const QStringList& arguments, const QString& workingFolder)
    : m_process(new QProcess(this)), m_workingFolder(workingFolder), m_arguments(arguments)
{
    connect(m_process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            &OxDelightProcess::internalProcessFinished);
    connect(m_process, &QProcess::readyReadStandardError, this, &OxDelightProcess::readStdErr);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &OxDelightProcess::readStdOut);
}

OxDelightProcess::~OxDelightProcess()
{
    // A running child is not waited for; it must not outlive its owner.
    if (m_process->state() != QProcess::NotRunning) {
        // Disconnected first, so that the kill does not call slots of an object being destroyed.
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(1000);
    }
}

void OxDelightProcess::run()
{
    if (m_arguments.isEmpty()) {
        qDebug("No executable specified in OxDelightProcess::run()");
        return;
    }
    if (!m_workingFolder.isEmpty())
        m_process->setWorkingDirectory(m_workingFolder);
    m_process->start(m_arguments.first(), m_arguments.mid(1));
    if (m_process->waitForStarted())
        return;
    QString text = QStringLiteral("Failed to launch");
    for (const QString& argument : m_arguments)
        text += QLatin1Char(' ') + argument;
    if (oxApp)
        oxApp->statusLine(text, true);
    QCoreApplication::sendPostedEvents();
    // QProcess sends no finished signal for a program that never started, so the end is reported
    // by hand.
    internalProcessFinished();
}

void OxDelightProcess::internalProcessFinished()
{
    if (!m_active)
        return;
    // Lines still in the pipes belong to the output as well.
    readStdOut();
    readStdErr();
    // The process still counts as active while listeners run. They must not delete it directly,
    // because its members are used after the signal; deleteLater waits for the event loop.
    emit processFinished(this);
    if (m_autoDelete)
        deleteLater();
    m_active = false;
}

void OxDelightProcess::readStdOut()
{
    readLines(QProcess::StandardOutput, m_stdOut);
}

void OxDelightProcess::readStdErr()
{
    readLines(QProcess::StandardError, m_stdErr);
}

void OxDelightProcess::readLines(QProcess::ProcessChannel channel, QString& into)
{
    const QProcess::ProcessChannel previous = m_process->readChannel();
    // canReadLine and readLine work on the current read channel, so the channel is switched for
    // the loop and put back afterwards. An unfinished line stays buffered while the tool runs.
    m_process->setReadChannel(channel);
    // A finished process gives its last line even without a line break.
    const bool finished = m_process->state() == QProcess::NotRunning;
    while (m_process->canReadLine() || (finished && m_process->bytesAvailable() > 0))
        into += QString::fromLocal8Bit(m_process->readLine());
    m_process->setReadChannel(previous);
}
