#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

// Runs one of the renderer kit's tools as a child process from an argument
// list (program first), never through a shell. Reports its end with
// processFinished, also when the program could not be started.
class OxDelightProcess : public QObject {
    Q_OBJECT
public:
    OxDelightProcess(const QStringList& arguments, const QString& workingFolder);
    ~OxDelightProcess() override;

    void run();
    bool isActive() const { return m_active; }
    void setAutoDelete(bool autoDelete) { m_autoDelete = autoDelete; }
    QStringList getArguments() const { return m_arguments; }
    QProcess* getProcess() const { return m_process; }
    // What the tool wrote on each stream so far, line by line.
    QString getStdOut() const { return m_stdOut; }
    QString getStdErr() const { return m_stdErr; }

Q_SIGNALS:
    void processFinished(OxDelightProcess* process);

public Q_SLOTS:
    virtual void internalProcessFinished();
    void readStdOut();
    void readStdErr();

private:
    void readLines(QProcess::ProcessChannel channel, QString& into);

    bool m_active = true;
    QProcess* m_process;
    QString m_workingFolder;
    QStringList m_arguments;
    bool m_autoDelete = false;
    QString m_stdOut;
    QString m_stdErr;
};
