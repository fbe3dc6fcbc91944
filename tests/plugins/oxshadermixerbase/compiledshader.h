#pragma once

#include <QString>

namespace oxtest {

// Compiles `source` as shader `name` with the staged compiler and opens the
// compiled shader's description for the Slo_ queries; a failure of either
// is fatal to the test.
void openCompiledShader(const QString& source, const QString& name);

} // namespace oxtest
