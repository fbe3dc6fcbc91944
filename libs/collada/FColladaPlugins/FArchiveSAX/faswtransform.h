#pragma once

#include "OxaCollada_export.h"
#include "faswdocobject.h"

class FCDTransform;

// Writes one transform of a node. Quaternions, aims and paths go in the
// node's kit extra with the index the reader inserts them at again.
class OXACOLLADA_EXPORT FASWTransform : public FASWDocObject {
public:
    FASWTransform(FASExportDocument& exportDocument, FCDTransform* transform, int insertIndex = -1);

    void Write() override;

    // The element of the transform's kind.
    static const char* ElementOf(const FCDTransform* transform);

private:
    void WriteAim();
    void WritePath();

    FCDTransform* m_transform;
    int m_insertIndex;
};
