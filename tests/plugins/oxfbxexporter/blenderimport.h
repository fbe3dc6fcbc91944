#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <gtest/gtest.h>
#include <string>

// What Blender's importer made of one of our FBX files: the line of JSON
// that blenderprobe.py prints after "FBXPROBE ".
class BlenderImport {
public:
    explicit BlenderImport(const QString& path);

    // Fails with everything the probe printed when it printed no such line.
    ::testing::AssertionResult printed() const;
    QJsonArray errors() const { return m_probe.value(QStringLiteral("errors")).toArray(); }
    QJsonArray objects() const { return m_probe.value(QStringLiteral("objects")).toArray(); }
    // The JSON line, for the messages of failed checks.
    std::string line() const { return m_line.toStdString(); }

private:
    QString m_output;
    QString m_line;
    QJsonObject m_probe;
};
