// Loads any bytes as a COLLADA file through the document interface, as the
// program's import does: the kit's load with the extra-data readers, the
// up-axis standardisation, the wrapping and the resolving; then reads the
// asset back and cuts every geometry into pieces.
#include <cstddef>
#include <cstdint>

#include "icio.h"
#include "oxfuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = OxFuzzInput::write(data, size, "dae");
    if (path.isEmpty())
        return 0;
    ICioDocument* document = CioCreateDocument();
    if (document->NewDocument(nullptr) == CIO_OK && document->Load(path.toUtf8().constData()) == CIO_OK) {
        ICioAsset* asset = document->GetAsset();
        asset->GetAuthor();
        asset->GetUnitName();
        asset->GetUpAxis();
        asset->GetCreated();
        asset->GetModified();
        for (int i = 0; i < document->GetGeometryCount(); ++i) {
            ICioGeometry* geometry = document->GetGeometry(i);
            geometry->GetName();
            CioSmartPtr<ICioGeometrySplitter> splitter = CioCreateGeometrySplitter(geometry);
            for (int piece = 0; piece < splitter->GetPieceCount(); ++piece)
                splitter->GetPolygons(piece);
        }
    }
    document->Release();
    return 0;
}
