#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Asks for a name of letters, digits, "_" and blanks in the naming dialog;
// the null text when the dialog is cancelled or left empty.
QString inputName(const QString& caption, const QString& prompt, const QString& defaultText);

// Which of two files was written last: -1 when the first is older, 0 when
// both are as old, 1 when it is newer. A first file that cannot be read
// counts as newer (1), a second one as older (-1).
int compareFileTimes(const QString& first, const QString& second);

// Replaces the file at `path` with `bytes`, whole or not at all: on failure
// (no room, no folder) an older file stays as it was and the answer is false.
bool writeWholeFile(const QString& path, const QByteArray& bytes);

// Replaces every occurrence of `marker` in `text` by `value`, left to right;
// the inserted values are not searched again.
void replaceMarker(QString& text, const QString& marker, const QString& value);

// Runs `program` with `arguments`, each passed whole and without a shell,
// and waits for it to end. Its standard output and error go to `outputFile`
// (made anew) when one is given; its standard input is this process's.
// 0 when it ran, its process id then in `processId`; -1, with `processId`
// untouched, when it cannot be started. The exit code is not looked at.
int runCommandLine(const QString& program, qint64* processId, const QStringList& arguments,
                   const QString& outputFile = QString());
