#pragma once

#include <QByteArray>
#include <QString>

// The user's shader-builder folder in the application-data folder.
QString getShaderBuilderDataPath();
// Creates every missing folder of `path`, level by level; "/" and "\" both
// separate levels. A level that cannot be made is left for the next to fail.
void forceDirectories(const QByteArray& path);
void forceDirectories(const QString& path);
