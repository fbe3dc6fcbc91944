/*
 * Independent helpers for dialogs, files, text and processes, which share no state and can be
 * called in any order. Naming and running a program both block the caller until the dialog is
 * closed or the program has ended. Failure is told through the return value alone; none of them
 * shows an error.
 */
#include "shaderbuilderutils.h"

#include "oxapp.h"
#include "oxquestions.h"
#include "oxshaderbuildernamedlg.h"

#include <QDateTime>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegExp>
#include <QRegExpValidator>
#include <QSaveFile>

QString inputName(const QString& caption, const QString& prompt, const QString& defaultText)
{
    OxShaderBuilderNameDlg dialog(oxApp->getDialogParent());
    // The line edit is the validator's parent and frees it together with the dialog.
    dialog.m_name->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("^[A-Za-z0-9_ ]+$")), dialog.m_name));
    dialog.m_name->setText(defaultText);
    dialog.setWindowTitle(caption);
    dialog.m_lbl->setText(prompt);
    if (OxQuestions::execDialog(&dialog) != QDialog::Accepted)
        return QString();
    const QString name = dialog.m_name->text();
    // Turns an empty text into the null one, so a caller has one result to test for both
    // cancelling and leaving the field empty.
    return name.isEmpty() ? QString() : name;
}

int compareFileTimes(const QString& first, const QString& second)
{
    // Opening serves as the test that the file can be read. The first file is tried first, so the
    // answer is 1 when neither can be opened.
    QFile firstFile(first);
    if (!firstFile.open(QIODevice::ReadOnly))
        return 1;
    QFile secondFile(second);
    if (!secondFile.open(QIODevice::ReadOnly))
        return -1;
    const QDateTime firstTime = QFileInfo(firstFile).lastModified();
    const QDateTime secondTime = QFileInfo(secondFile).lastModified();
    return firstTime < secondTime ? -1 : firstTime > secondTime ? 1 : 0;
}

bool writeWholeFile(const QString& path, const QByteArray& bytes)
{
    // Unbuffered: a save file does not count a flush that fails at commit, so
    // a full disk would leave a truncated file reported as written.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    // A short write must not reach commit, which would put the incomplete file in place of the old
    // one.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void replaceMarker(QString& text, const QString& marker, const QString& value)
{
    // An empty marker would be found at every position, and the loop below would not end.
    if (marker.isEmpty())
        return;
    // The search goes on behind the inserted value: with marker "a" and value "aa", "aba" becomes
    // "aabaa". Searching from `at` again would find the new text and never finish.
    for (int at = text.indexOf(marker); at >= 0; at = text.indexOf(marker, at + value.size()))
        text.replace(at, marker.size(), value);
}

int runCommandLine(const QString& program, qint64* processId, const QStringList& arguments, const QString& outputFile)
{
    QProcess process;
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    if (outputFile.isEmpty()) {
        process.setProcessChannelMode(QProcess::ForwardedChannels);
    } else {
        process.setProcessChannelMode(QProcess::MergedChannels);
        // Made here, so that a file that cannot be made loses the output
        // rather than stopping the program.
        QFile file(outputFile);
        // The handle is closed at the end of this branch, before the program starts and writes to
        // the file.
        const bool made = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        process.setStandardOutputFile(made ? outputFile : QProcess::nullDevice(), QIODevice::Append);
    }
    process.start(program, arguments);
    if (!process.waitForStarted(-1))
        return -1;
    *processId = process.processId();
    // The process id is fetched before this wait, because QProcess reports 0 once the process has
    // ended. The wait has no time limit.
    process.waitForFinished(-1);
    return 0;
}
