// Writes the modeller record of a generated figure of 20 bones, 500,000
// vertices in all, each bone a grid in a material of its own, and reads the
// same mesh back into a shape as the modeller returns it (one map path per
// map where the sent record has two). Prints the MB/s of each and their ratios to a memcpy of
// the same bytes, measured in the same run. The figure is welded once, when
// the record is made; the times are of the record alone.

#include "benchtiming.h"
#include "oxbenchapp.h"
#include "oxbenchgrid.h"
#include "oxbridgedatareader.h"
#include "oxbridgedatawriter.h"
#include "oxbridgerecordsink.h"
#include "oxmap.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxskeleton.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kBones = 20;
constexpr int kColumns = 250;
constexpr int kRows = 99; // (kRows + 1) x kColumns vertices a bone: 500,000 in all

double megabytesPerSecond(qint64 bytes, double ms)
{
    return double(bytes) / (1024.0 * 1024.0) / (ms / 1000.0);
}

// The welded mesh in the layout the modeller sends back.
QByteArray returnedRecord(const OxPolyMesh& mesh, int materials)
{
    OxBridgeRecordSink counter;
    auto write = [&mesh, materials](OxBridgeRecordSink& sink) {
        sink.putString(QStringLiteral("bench"));
        sink.putU32(quint32(mesh.getNumVertices()));
        for (int v = 0; v < mesh.getNumVertices(); ++v)
            for (float coordinate : {mesh.getVerticesPtr()[v].x, mesh.getVerticesPtr()[v].y, mesh.getVerticesPtr()[v].z})
                sink.putF32(coordinate * 0.1f);
        const OxMap* uvs = mesh.getUVs();
        sink.putU32(quint32(uvs->getNumValues()));
        for (int i = 0; i < uvs->getNumValues(); ++i) {
            sink.putF32(uvs->getPnt2ArrayPtr()[i].x);
            sink.putF32(uvs->getPnt2ArrayPtr()[i].y);
        }
        sink.putU32(quint32(materials));
        for (int m = 0; m < materials; ++m) {
            sink.putTag('m');
            sink.putString(QStringLiteral("material%1").arg(m));
            for (char tag : {'c', 's'}) {
                sink.putTag(tag);
                for (int c = 0; c < 3; ++c)
                    sink.putF32(0.5f);
                if (tag == 'c')
                    sink.putString(QString());
            }
            for (char tag : {'g', 't', 'b'}) {
                sink.putTag(tag);
                sink.putF32(0.25f);
            }
            sink.putString(QString());
        }
        sink.putU32(quint32(mesh.getNumQuads()));
        for (int q = 0; q < mesh.getNumQuads(); ++q) {
            const OxQuad& quad = mesh.getQuadsPtr()[q];
            sink.putTag('Q');
            sink.putU32(quad.material);
            for (int c = 0; c < 4; ++c)
                for (int index : {quad.vertex[c], quad.uv[c], quad.normal[c]})
                    sink.putU32(quint32(index));
        }
        sink.putString(QString());
    };
    write(counter);
    QByteArray bytes(int(counter.size()), '\0');
    OxBridgeRecordSink sink(reinterpret_cast<uchar*>(bytes.data()), bytes.size());
    write(sink);
    return bytes;
}

int fail(const char* why)
{
    std::fprintf(stderr, "tessaro record: %s\n", why);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    OxBenchApp app(argc, argv);
    OxBridgeDataWriter writer(makeBenchGridFigure(kBones, kColumns, kRows), QString());
    const int size = writer.getSize();
    if (size <= 0)
        return fail("the figure gave no record");
    std::vector<char> record(static_cast<size_t>(size));
    std::vector<char> copy(static_cast<size_t>(size));
    std::printf("tessaro record: %d bones, %d vertices, %d materials, %.1f MB\n", kBones, writer.geometry()->getNumVertices(),
                writer.shape()->getNumMaterials(), size / (1024.0 * 1024.0));

    const double plain = benchtiming::bestOf([&] { std::memcpy(copy.data(), record.data(), record.size()); });
    int written = 0;
    const double write = benchtiming::bestOf([&] { written = writer.write(record.data(), size); });
    if (written != size)
        return fail("the record was not written whole");
    const QByteArray returned = returnedRecord(*qobject_cast<OxPolyMesh*>(writer.geometry()), writer.shape()->getNumMaterials());
    int faces = 0;
    const double read = benchtiming::bestOf([&] {
        QString text;
        const std::unique_ptr<OxPolyShape> shape(OxBridgeDataReader(returned.constData(), returned.size()).readShape(text));
        faces = shape ? shape->getPolyMesh()->getNumFacets() : 0;
    });
    if (faces != kBones * kRows * (kColumns - 1))
        return fail("the record read back has other faces");
    std::printf("memcpy of the record: %.2f ms, %.0f MB/s\n", plain, megabytesPerSecond(size, plain));
    std::printf("write: %.1f ms, %.0f MB/s, %.1fx the memcpy\n", write, megabytesPerSecond(size, write), write / plain);
    std::printf("read into a shape: %.1f ms, %.0f MB/s, %.1fx the memcpy\n", read, megabytesPerSecond(returned.size(), read),
                read / plain);
    return 0;
}
