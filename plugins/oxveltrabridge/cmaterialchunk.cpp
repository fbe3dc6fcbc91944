/*
 * Writes a shape's materials for the peer and reads the peer's own, different record back. The
 * constructor sizes the chunk with the same helpers that write uses, so the shape's materials must
 * not change between the two. Outgoing records hold nineteen numbers and incoming ones seventeen,
 * so a change to one layout does not carry over to the other.
 */
#include "cmaterialchunk.h"

#include "cchunkcursor.h"
#include "oxdefaultmaterial.h"
#include "oxfloatproperty.h"
#include "oximagemgr.h"
#include "oxshape.h"
#include "oxtexture.h"

#include <QColor>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace CBridgeData {

namespace {
using Maps = std::array<const OxTexture*, CMaterialChunk::maps>;

// The material's values as the chunk carries them; a material of another
// kind goes with the standard material's values.
class StandardValues {
public:
    // m_standard points either at the given material, which must then outlive this object, or at
    // m_fallback, which this object owns.
    explicit StandardValues(const OxMaterial* material) : m_standard(qobject_cast<const OxDefaultMaterial*>(material))
    {
        if (!m_standard) {
            m_fallback = std::make_unique<OxDefaultMaterial>();
            m_standard = m_fallback.get();
        }
    }
    const OxDefaultMaterial& operator*() const { return *m_standard; }

private:
    const OxDefaultMaterial* m_standard;
    std::unique_ptr<OxDefaultMaterial> m_fallback;
};

// Diffuse (the value map, else the colour map), ambient colour, opacity and bump.
Maps mapsOf(const OxDefaultMaterial& material)
{
    // readMaterials takes its files in the same order, with the first going to the colour map.
    const OxTexture* diffuse = material.getDiffuseValueMap();
    return {diffuse ? diffuse : material.getColorMap(), material.getAmbientMap(), material.getOpacityMap(),
            material.getBumpMap()};
}

std::array<float, CMaterialChunk::writtenValues> valuesOf(const OxDefaultMaterial& material)
{
    const QColor diffuse = material.getDiffuseColor();
    const QColor ambient = material.getAmbientColor();
    const QColor specular = material.getSpecularColor();
    // Refraction is folded into reflection by averaging: 0.4 and 0.2 go out as 0.3, while 0.4 with
    // no refraction stays 0.4 and is not halved.
    const float refraction = material.getRefractionStrengthControl()->getValue();
    const float reflection =
        refraction == 0.0f ? material.getReflectionStrength() : (material.getReflectionStrength() + refraction) / 2.0f;
    return {material.getBaseOpacity(),
            float(diffuse.redF()),
            float(diffuse.greenF()),
            float(diffuse.blueF()),
            material.getDiffuseStrength(),
            float(ambient.redF()),
            float(ambient.greenF()),
            float(ambient.blueF()),
            material.getAmbientStrength(),
            float(specular.redF()),
            float(specular.greenF()),
            float(specular.blueF()),
            material.getSpecularStrength(),
            material.getGlossinessStrength(),
            reflection,
            material.getIndexOfRefraction(),
            material.getBumpMin(),
            material.getBumpMax(),
            material.getBumpStrength()};
}

QByteArray nameOf(const OxMaterial* material)
{
    return "mat_" + (material ? material->getLabel().toLatin1() : QByteArray());
}

QByteArray objectNameOf(const OxTexture* map)
{
    return map ? map->objectName().toLatin1() : QByteArray();
}

QByteArray fileNameOf(const OxTexture* map)
{
    return map ? map->getFilename().toLatin1() : QByteArray();
}

// NaN is caught first because clamping relies on comparisons, which NaN fails; QColor::fromRgbF
// needs channels from 0 to 1.
float channel(float value)
{
    return std::isnan(value) ? 0.0f : qBound(0.0f, value, 1.0f);
}

QColor colorFrom(CChunkCursor& cursor)
{
    // Separate statements keep the channels in stream order, which the arguments of a single call
    // would not guarantee.
    const float red = channel(cursor.readFloat());
    const float green = channel(cursor.readFloat());
    return QColor::fromRgbF(red, green, channel(cursor.readFloat()), 1.0);
}

// The smallest record the Veltra application can send: an empty name, the
// values and four pairs of empty strings.
constexpr qint64 smallestRecord = 4 + 4 * CMaterialChunk::readValues + 8 * CMaterialChunk::maps;
} // namespace

CMaterialChunk::CMaterialChunk(OxShape* shape, bool unchanged) : CDummyChunk(chunkTag), m_shape(shape), m_unchanged(unchanged)
{
    // The 16 bytes are the header, the flag and the count. A material labelled Skin without maps
    // adds 4 + 8 for mat_Skin, 76 for its values and 32 for eight empty strings: 120, and so 136
    // in all.
    qint64 size = 16;
    for (int m = 0; shape && m < shape->getNumMaterials(); ++m) {
        const OxMaterial* material = shape->getMaterial(m);
        size += 4 + nameOf(material).size() + 4 * writtenValues;
        for (const OxTexture* map : mapsOf(*StandardValues(material)))
            size += 8 + objectNameOf(map).size() + fileNameOf(map).size();
    }
    m_size = qint32(size);
}

qint64 CMaterialChunk::write(CChunkCursor& cursor)
{
    const uchar* start = cursor.position();
    CDummyChunk::write(cursor);
    // The flag does not shorten the chunk: the records follow it either way, as the constructor's
    // size expects.
    cursor.writeInt(m_unchanged ? 1 : 0);
    const int count = m_shape ? m_shape->getNumMaterials() : 0;
    cursor.writeInt(count);
    for (int m = 0; m < count; ++m) {
        const OxMaterial* material = m_shape->getMaterial(m);
        // Kept in a named variable because standard refers to what it holds, which may be its own
        // fallback material.
        const StandardValues values(material);
        const OxDefaultMaterial& standard = *values;
        cursor.writeString(nameOf(material));
        for (float value : valuesOf(standard))
            cursor.writeFloat(value);
        for (const OxTexture* map : mapsOf(standard)) {
            cursor.writeString(objectNameOf(map));
            cursor.writeString(fileNameOf(map));
        }
    }
    return cursor.position() - start;
}

// No flag comes in: the count follows the header directly. A chunk of just a header adds no
// materials.
qint64 CMaterialChunk::readMaterials(CChunkCursor& cursor, OxImageMgr* images)
{
    const uchar* start = cursor.position();
    CDummyChunk::read(cursor);
    if (m_size == headerSize)
        return headerSize;
    // The smallest record comes to 4 + 4 * 17 + 8 * 4 = 104 bytes.
    const int count = cursor.readCount(smallestRecord);
    // Added only once every record has been read: a lying record makes none.
    std::vector<std::unique_ptr<OxDefaultMaterial>> materials;
    for (int m = 0; m < count; ++m) {
        auto material = std::make_unique<OxDefaultMaterial>();
        material->setName(QString::fromLatin1(cursor.readString()));
        // The incoming value runs the other way: 0.25 becomes an opacity of 0.75.
        material->setBaseOpacity(1.0f - cursor.readFloat());
        material->setDiffuseColor(colorFrom(cursor));
        material->setDiffuseStrength(cursor.readFloat());
        material->setAmbientColor(colorFrom(cursor));
        material->setAmbientStrength(cursor.readFloat());
        material->setSpecularColor(colorFrom(cursor));
        material->setSpecularStrength(cursor.readFloat());
        material->setGlossinessStrength(cursor.readFloat());
        material->setReflectionStrength(cursor.readFloat());
        material->getRefractionStrengthControl()->setValue(cursor.readFloat());
        material->setBumpStrength(cursor.readFloat());
        QByteArray files[maps];
        for (QByteArray& file : files) {
            // The first string of a pair is read just to get past it; the second is the file name.
            // All four pairs are read even without an image manager, to reach the next record.
            cursor.readString();
            file = cursor.readString();
        }
        if (images) {
            const auto image = [&](const QByteArray& file) {
                return file.isEmpty() ? nullptr : images->getImage(QString::fromLatin1(file));
            };
            material->setColorMap(image(files[0]));
            material->setAmbientMap(image(files[1]));
            material->setOpacityMap(image(files[2]));
            material->setBumpMap(image(files[3]));
            images->refresh();
        }
        materials.push_back(std::move(material));
    }
    // The shape takes the materials over; without a shape they are freed with the vector.
    for (auto& material : materials)
        if (m_shape)
            m_shape->addMaterial(material.release());
    return cursor.position() - start;
}

} // namespace CBridgeData
