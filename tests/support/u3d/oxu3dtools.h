#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// Outside readers of written U3D data: the decoder and the walker of this
// folder, Python programs written from the format alone.
namespace oxtest {

// Runs u3ddecode.py over `data` with a JSON list of sections; fails the
// test and returns an empty array when it cannot decode them.
QJsonArray decodeU3DSections(const QByteArray& data, const QJsonArray& sections);
// Runs u3dwalk.py over a file; fails the test and returns an empty object
// when the walk finds a structural fault. With `imageFolder` the texture
// images are saved there.
QJsonObject walkU3DFile(const QString& path, const QString& imageFolder = QString());
// The walked blocks of one type, nested ones included, in file order.
QJsonArray u3dBlocksOfType(const QJsonObject& walk, quint32 type);
// The names of walked blocks, in order.
QStringList u3dNames(const QJsonArray& blocks);

} // namespace oxtest
