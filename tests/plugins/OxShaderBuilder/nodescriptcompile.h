#pragma once

#include <QStringList>

namespace oxtest {

// Compiles every file with node, without running it, in one process; the
// output names each file that does not compile.
void expectNodeCompilesScripts(const QStringList& paths);

} // namespace oxtest
