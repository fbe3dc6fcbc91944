#pragma once

#include "oxtesthelpers.h"

#include <QByteArray>
#include <QString>

class QTemporaryDir;

namespace oxtest {

// A script for the staged program written to `path`; false when the file
// does not open.
bool writeScript(const QString& path, const QByteArray& text);
// The staged program run headless on the script, with an application data
// folder of its own inside `folder`.
ProcessResult runHeadlessScript(const QTemporaryDir& folder, const QString& script);

} // namespace oxtest
