/*
 * Runs the probe script under the system's Python, with the mode and the file's path as its
 * arguments, and parses its standard output as a JSON object.
 */
#include "oxcolladaprobe.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStringList>

QJsonObject OxColladaProbe::operator()(const QString& path) const
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(COLLADA_PROBE_SCRIPT), QString::fromLatin1(m_mode), path});
    process.waitForFinished(120000);
    const QByteArray output = process.readAllStandardOutput();
    QJsonObject result = QJsonDocument::fromJson(output).object();
    // An empty object or a JSON array ends here too.
    if (result.isEmpty())
        result.insert(QStringLiteral("probe_failure"), QString::fromUtf8(output + process.readAllStandardError()));
    return result;
}
