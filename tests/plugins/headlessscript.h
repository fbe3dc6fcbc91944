#pragma once

#include "oxtesthelpers.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace oxtest {

// A script for the staged program written to `path`; false when the file
// does not open.
bool writeScript(const QString& path, const QByteArray& text);
// The staged program run headless on the script, with the application data
// folder `appDataPath`.
ProcessResult runHeadlessScript(const QString& script, const QString& appDataPath);
// Writes `text` as the script `name` in `folder` and runs it headless with the
// application data in the folder's "appdata"; when the script cannot be
// written, the exit code is -1 and the error says so.
ProcessResult runScriptIn(const QString& folder, const QString& name, const QByteArray& text);
// Checks that a headless script constructs each class of `classNames` by its
// global name, each giving an object of that class.
void expectScriptsConstruct(const QStringList& classNames);

} // namespace oxtest
