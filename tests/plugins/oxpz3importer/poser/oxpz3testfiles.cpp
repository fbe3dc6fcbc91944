/*
 * Gives the importer tests their common start, short ways to import a file, the log text added
 * since the last look, and a binary morph file built in memory.
 */
#include "oxpz3testfiles.h"

#include "oxapp.h"
#include "oxfileiosettings.h"
#include "oxpz3importer.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxundostack.h"

#include <QDataStream>
#include <QFile>
#include <zlib.h>

namespace oxpz3test {

void ImporterTest::SetUp()
{
    oxScene->clear();
    oxUndoStack->clear();
    OxQuestions::reset();
    // Called only to move the read position to the log's end, so that a test sees just its own
    // messages.
    oxpz3test::takeLog();
}

void FigureImporterTest::SetUp()
{
    ImporterTest::SetUp();
    m_folder.write(QStringLiteral("Runtime/Geometries/test/fig.obj"), oxtest::poserFigureObj());
}

unsigned importFile(OxPZ3Importer& importer, const QString& path)
{
    return importer.read(path, OxFileIOSettings());
}

unsigned importSampleFigure()
{
    oxScene->clear();
    oxUndoStack->clear();
    OxPZ3Importer importer;
    return importFile(importer,
                      QStringLiteral(NUVORA_SOURCE_DIR "/examples/sample/Runtime/Libraries/Character/sample/Blockman.cr2"));
}

QString takeLog()
{
    // Static, so the position carries over from test to test; each call uses up what it returns.
    static qint64 readSoFar = 0;
    QFile file(oxApp->getLogFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    file.seek(readSoFar);
    const QByteArray text = file.readAll();
    readSoFar += text.size();
    return QString::fromUtf8(text);
}

QByteArray binaryMorphFile(const QByteArray& morph, const QByteArray& actor, const QVector<MorphDelta>& deltas)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    // Without this, QDataStream would write each float as eight bytes.
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    out.writeRawData("PZMD", 4);
    out << qint32(1) << qint32(0) << qint32(0) << qint32(1);
    out << quint8(morph.size());
    out.writeRawData(morph.constData(), morph.size());
    out << quint8(actor.size());
    out.writeRawData(actor.constData(), actor.size());
    // The second number is where the delta count starts: a 20-byte header, two length bytes with
    // their names, and these two integers. Names of 5 and 4 bytes give 20+1+5+1+4+8 = 39.
    out << qint32(0) << qint32(20 + 1 + morph.size() + 1 + actor.size() + 8);
    out << qint32(deltas.size());
    for (const MorphDelta& delta : deltas)
        out << delta.vertex << delta.x << delta.y << delta.z;
    return bytes;
}

} // namespace oxpz3test
