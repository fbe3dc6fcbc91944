#pragma once

#include "oxrefcounteditem.h"

#include <QFile>
#include <QString>
#include <QVector>

// One entry of a binary morph file's table: where the deltas of one morph of
// one actor start.
struct OxPz3BinMorphFileItem {
    QString actorName;
    QString morphName;
    qint32 offset = 0;
};

// One vertex offset of a binary morph, in Poser units.
struct OxPz3BinMorphDelta {
    int vertex = 0;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// Reads a binary morph file ("PZMD", big-endian): a table of morphs by actor
// and, at each entry's offset, a block of vertex offsets. Every count and
// offset is checked against the file's size before use; the file is open only
// while it is read. Knows nothing of the scene.
class OxPz3BinMorphFile : public QFile, public OxRefCountedItem {
public:
    // Reads the table; it stays empty (see tableError) when the file cannot
    // be read, is not a binary morph file, or its table does not fit in it.
    explicit OxPz3BinMorphFile(const QString& path);

    const QVector<OxPz3BinMorphFileItem>& getItems() const { return m_items; }
    // Why the table is empty; empty when it was read.
    QString tableError() const { return m_tableError; }

    // The deltas of the first entry for that actor and morph. False, with the
    // reason in `error` and nothing in `deltas`, when there is no such entry,
    // the file cannot be read or the block does not fit in the file. Deltas
    // whose vertex is negative or not below `vertexCount` (when that is
    // above 0) are left out and counted in `skipped`.
    bool readDeltas(const QString& actorName, const QString& morphName, int vertexCount, QVector<OxPz3BinMorphDelta>& deltas,
                    int& skipped, QString& error);

    static constexpr qint64 HeaderSize = 20;
    // A table entry takes at least two length bytes and two integers.
    static constexpr qint64 MinItemSize = 10;
    static constexpr qint64 DeltaSize = 16;

private:
    bool readTable();

    QVector<OxPz3BinMorphFileItem> m_items;
    QString m_tableError;
};
