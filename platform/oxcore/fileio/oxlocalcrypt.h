#pragma once

#include "oxcore_export.h"

#include <QByteArray>

// A reversible scrambling of stored text so that it does not read as plain
// text in attribute trees. It is not protection: the key is fixed and public,
// so files read the same on every machine. Each byte i is XOR-ed with byte
// i mod 16 of the ASCII key "NuvoraLocalKey01"; decrypting is the same step.
OXCORE_EXPORT QByteArray oxLocalEncrypt(const QByteArray& data);
OXCORE_EXPORT QByteArray oxLocalDecrypt(const QByteArray& data);
