/*
 * Runs the Blender probe once, in the constructor, and parses the first marked line of its output;
 * without a marker the line and the JSON stay empty, so the accessors give empty arrays and
 * printed() fails.
 */
#include "blenderimport.h"

#include "fbxoutsidereaders.h"

#include <QJsonDocument>

namespace {

const QLatin1String probeMarker("FBXPROBE ");

} // namespace

BlenderImport::BlenderImport(const QString& path) : m_output(FbxOutsideReaders::blenderProbe(path).output)
{
    const int at = m_output.indexOf(probeMarker);
    if (at < 0)
        return;
    m_line = m_output.mid(at + probeMarker.size()).section(QLatin1Char('\n'), 0, 0);
    m_probe = QJsonDocument::fromJson(m_line.toUtf8()).object();
}

::testing::AssertionResult BlenderImport::printed() const
{
    if (m_output.contains(probeMarker))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no " << probeMarker.data() << "line in: " << m_output.toStdString();
}
