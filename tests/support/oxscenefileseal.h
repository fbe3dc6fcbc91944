#pragma once

#include <QByteArray>

namespace oxtest {

// The scene file `bytes` with its checksum computed again over the body (of
// the kind its version carries), so that only the loader's own checks of the
// contents can catch a change.
QByteArray resealedSceneFile(QByteArray bytes);

} // namespace oxtest
