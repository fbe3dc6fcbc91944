// Reads any bytes as what the Veltra application leaves in the data map: a
// mesh with its materials, and a scene request. The readers must end on every
// input without reading past it, and a mesh they make must hold only indices
// inside its own arrays.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "csharedmapreader.h"
#include "oxfuzzcheck.h"
#include "oxmap.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The view is writable memory of exactly the input's size.
    QByteArray view(reinterpret_cast<const char*>(data), int(size));
    const CSharedMapReader reader(reinterpret_cast<uchar*>(view.data()), view.size());
    int step = 0;
    QString path;
    if (reader.readSceneRequest(step, path))
        fuzzCheck(qint64(path.size()) + 8 <= qint64(size));
    // Map images are not loaded: the paths are the input's.
    const std::unique_ptr<OxPolyShape> shape(reader.readShape(nullptr));
    if (!shape)
        return 0;
    const OxPolyMesh* mesh = shape->getPolyMesh();
    fuzzCheck(mesh != nullptr);
    const int uvs = mesh->getUVs() ? mesh->getUVs()->getNumValues() : 0;
    for (int t = 0; t < mesh->getNumTris(); ++t)
        for (int c = 0; c < 3; ++c) {
            fuzzCheck(mesh->getTrisPtr()[t].vertex[c] >= 0 && mesh->getTrisPtr()[t].vertex[c] < mesh->getNumVertices());
            fuzzCheck(mesh->getTrisPtr()[t].uv[c] >= -1 && mesh->getTrisPtr()[t].uv[c] < uvs);
        }
    return 0;
}
