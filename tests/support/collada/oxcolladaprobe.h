#pragma once

#include <QJsonObject>
#include <QString>

// One reading of the COLLADA probe script, named by its mode: called with a
// file's path, it runs the script and returns the JSON it prints, or an
// object whose "probe_failure" holds the script's output when that is no JSON.
class OxColladaProbe {
public:
    explicit constexpr OxColladaProbe(const char* mode) : m_mode(mode) {}

    QJsonObject operator()(const QString& path) const;

private:
    const char* m_mode;
};
