/*
 * Writes a RigRecord into a scene file, section by section. StoredRig saves the bones and matrices
 * and points to its StoredRigData, which saves the weights; both hold the caller's record by
 * reference, so it must outlive them.
 */
#include "storedrig.h"

#include "oxboolproperty.h"
#include "oxoutfile.h"

namespace oxtest {

void StoredRigData::save(OxOutFile* file)
{
    OxBase::save(file);
    // The map is sorted, so a last key of 55 makes 56 vertices. An index without an entry in
    // between is written with 0 bindings.
    const int vertexCount = m_record.bindings.isEmpty() ? 0 : m_record.bindings.lastKey() + 1;
    file->startSection(SectionShapeBindings);
    file->writeShort(0);
    file->writeString(m_record.shapeName);
    file->writeInt(m_record.claimedVertexCount.value_or(vertexCount));
    for (int v = 0; v < vertexCount; ++v) {
        const auto bindings = m_record.bindings.value(v);
        file->writeInt(bindings.size());
        for (const auto& binding : bindings) {
            file->writeInt(binding.first);
            file->writeDouble(binding.second);
        }
    }
    file->endSection();
}

void StoredRig::save(OxOutFile* file)
{
    OxModifier::save(file);
    file->startSection(SectionBones);
    // A claimed count changes just this number; the loop still writes the bones the record really
    // has.
    file->writeInt(m_record.claimedBoneCount.value_or(m_record.bones.size()));
    for (int i = 0; i < m_record.bones.size(); ++i) {
        file->writePointer(m_record.bones[i], short(i));
        file->writeFloats(m_record.bindMatrices.value(i).getValue(), 12);
    }
    file->endSection();
    file->writePointerSection(SectionBindData, &m_data, 0);
    file->startSection(SectionBaseMatrix);
    file->writeFloats(m_record.baseMatrix.getValue(), 12);
    file->endSection();
    file->writePointerSection(SectionBindSkeleton, m_record.skeleton, 0);
    file->writePointerSection(SectionTargetNode, m_record.target, 0);
    file->writePointerSection(SectionEnableProperty, getEnableProperty(), 0);
}

} // namespace oxtest
