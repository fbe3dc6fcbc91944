/*
 * Holds a stitch's point list and settings, and turns them into an engine shape on request.
 * setPoints() only stores data; buildEngineStitch() must run afterwards for the engine shape to
 * reflect it, as loading the points section does. Saving writes the stored values, not the engine
 * shape, so the shape is rebuilt from them on load.
 */
#include "ostitch.h"

#include "cshape.h"
#include "optclothsections.h"
#include "oxinfile.h"
#include "oxoutfile.h"

OStitch::OStitch() = default;

// Defined here because the header only forward-declares CShape, and the unique_ptr needs the
// complete type to delete it.
OStitch::~OStitch() = default;

void OStitch::setPoints(std::vector<uint32_t> indices, std::vector<float> values, uint32_t value1, uint32_t value2,
                        uint32_t flags, int pointSetSwitch, float factor)
{
    m_pointIndices = std::move(indices);
    m_pointValues = std::move(values);
    m_pointSetValue1 = value1;
    m_pointSetValue2 = value2;
    m_stitchFlags = flags;
    m_pointSetSwitch = pointSetSwitch;
    m_pointSetFactor = factor;
}

void OStitch::buildEngineStitch()
{
    // Assigning deletes a shape the stitch still owns, so pointers from an earlier
    // getEngineStitch() become invalid. A shape handed over by takeEngineStitch() is unaffected,
    // as the release left the member null.
    m_engineShape = std::make_unique<CShape>(nullptr, isButton() ? CShape::TypeButton : CShape::TypePlain);
    CMesh3d* mesh = m_engineShape->CreateMesh(CMesh3d::KindStitch);
    CStitchPointList& points = mesh->StitchPoints();
    points.Set(m_pointSetValue1, m_pointSetValue2, m_pointSetSwitch != 0, m_stitchFlags, m_pointSetFactor);
    // Values count only when there is exactly one for each index. With 4 indices and 3 values, all
    // four points are appended without a value.
    const bool withValues = m_pointValues.size() == m_pointIndices.size() && !m_pointValues.empty();
    for (size_t i = 0; i < m_pointIndices.size(); ++i) {
        if (withValues)
            points.Append(m_pointIndices[i], m_pointValues[i]);
        else
            points.Append(m_pointIndices[i]);
    }
    // Runs last, when the mesh and its point list are complete.
    if (isButton())
        m_engineShape->CompleteButtonSetup();
}

void OStitch::save(OxOutFile* file)
{
    file->startSection(SectionPoints);
    const auto count = quint32(m_pointIndices.size());
    file->writeUInt(count);
    file->writeUInt(m_pointSetValue1);
    file->writeUInt(m_pointSetValue2);
    file->writeInt(m_pointSetSwitch);
    file->writeUInt(m_stitchFlags);
    file->writeFloat(m_pointSetFactor);
    for (uint32_t index : m_pointIndices)
        file->writeUInt(index);
    // Writes one value for each index, with 0 where none is stored, so the single count at the
    // start is enough to read both arrays.
    for (size_t i = 0; i < count; ++i)
        file->writeFloat(i < m_pointValues.size() ? m_pointValues[i] : 0.0f);
    file->endSection();
    file->startSection(SectionDisplay);
    for (uint32_t color : displayColors)
        file->writeUInt(color);
    for (float value : displayValues)
        file->writeFloat(value);
    file->endSection();
    // A plain stitch gets no button section; on loading, its button fields keep the defaults from
    // the header.
    if (isButton()) {
        file->startSection(SectionButton);
        for (float value : buttonValues)
            file->writeFloat(value);
        for (const OxVec3& vector : buttonVectors)
            for (int axis = 0; axis < 3; ++axis)
                file->writeFloat(vector[axis]);
        file->endSection();
    }
    writeEngineObjectSection(*file, m_params);
    OxBase::save(file);
}

bool OStitch::loadSection(OxInFile* file, short id)
{
    switch (id) {
    case SectionPoints: {
        const quint32 count = file->readUInt();
        const quint32 value1 = file->readUInt();
        const quint32 value2 = file->readUInt();
        const int pointSetSwitch = file->readInt();
        const quint32 flags = file->readUInt();
        const float factor = file->readFloat();
        // Grown value by value: a count the section does not hold ends the
        // load at the section's end, before anything large is allocated.
        std::vector<uint32_t> indices;
        std::vector<float> values;
        for (quint32 i = 0; i < count; ++i)
            indices.push_back(file->readUInt());
        for (quint32 i = 0; i < count; ++i)
            values.push_back(file->readFloat());
        // The stored flags must be set before the build, because isButton() reads them there to
        // choose the shape type. The reads above follow the order in which save() writes.
        setPoints(std::move(indices), std::move(values), value1, value2, flags, pointSetSwitch, factor);
        buildEngineStitch();
        return true;
    }
    case SectionDisplay:
        for (uint32_t& color : displayColors)
            color = file->readUInt();
        for (float& value : displayValues)
            value = file->readFloat();
        return true;
    case SectionButton:
        for (float& value : buttonValues)
            value = file->readFloat();
        for (OxVec3& vector : buttonVectors)
            for (int axis = 0; axis < 3; ++axis)
                vector[axis] = file->readFloat();
        return true;
    case SectionParameters:
        readEngineObjectSection(*file, m_params);
        return true;
    default:
        return OxBase::loadSection(file, id);
    }
}
