// Runs the binary morph file reader on any bytes: the table, then the deltas
// of every entry it lists, bounded by a vertex count taken from the input.
#include <cstddef>
#include <cstdint>

#include "oxfuzzinput.h"
#include "oxpz3binmorphfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = OxFuzzInput::write(data, size, "pmd");
    if (path.isEmpty())
        return 0;
    OxPz3BinMorphFile reader(path);
    const int vertexCount = size > 0 ? data[0] * 4 : 0;
    for (const OxPz3BinMorphFileItem& item : reader.getItems()) {
        QVector<OxPz3BinMorphDelta> deltas;
        int skipped = 0;
        QString error;
        reader.readDeltas(item.actorName, item.morphName, vertexCount, deltas, skipped, error);
    }
    return 0;
}
