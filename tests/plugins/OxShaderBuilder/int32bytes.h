#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace oxtest {

// The bytes the shader builder's files store `value` as.
QByteArray int32Bytes(qint32 value);

} // namespace oxtest
