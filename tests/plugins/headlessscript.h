#pragma once

#include "oxtesthelpers.h"

#include <QByteArray>
#include <QString>

namespace oxtest {

// A script for the staged program written to `path`; false when the file
// does not open.
bool writeScript(const QString& path, const QByteArray& text);
// The staged program run headless on the script, with the application data
// folder `appDataPath`.
ProcessResult runHeadlessScript(const QString& script, const QString& appDataPath);

} // namespace oxtest
