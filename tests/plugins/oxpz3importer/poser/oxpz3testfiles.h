#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>
#include <gtest/gtest.h>

#include "oxposerfigure.h"
#include "oxpz3importer.h"
#include "oxtestfolder.h"

namespace oxpz3test {

// A test of the importer from a clean start (an empty scene and undo stack,
// no answers queued, the log taken), with a content folder of its own.
class ImporterTest : public ::testing::Test {
protected:
    void SetUp() override;

    OxTestFolder m_folder;
    OxPZ3Importer m_importer;
};

// The same with the test figure's geometry "Runtime/Geometries/test/fig.obj" in the folder.
class FigureImporterTest : public ImporterTest {
protected:
    void SetUp() override;
};

// Reads the file with default options; the importer's code.
unsigned importFile(OxPZ3Importer& importer, const QString& path);
// Clears the scene and the undo stack and reads the sample figure of the
// examples (examples/sample) with default options; the importer's code.
unsigned importSampleFigure();
// Everything logged since the last call (messages of the import).
QString takeLog();

// One vertex of a binary morph and its offset.
struct MorphDelta {
    qint32 vertex;
    float x, y, z;
};
// A binary morph file with one entry: morph `morph` of actor `actor` moving
// the vertices by their offsets.
QByteArray binaryMorphFile(const QByteArray& morph, const QByteArray& actor, const QVector<MorphDelta>& deltas);

} // namespace oxpz3test
