/*
 * Keeps the skin bindings of each shape and moves them to and from the scene file. On load, a
 * section fills the table under its shape's name with bone indexes and weights; the modifier later
 * turns the indexes into bones. On save, the modifier's target node decides which tables are
 * written, so the modifier must be set before saving.
 */
#include "oxautoriggermoddata.h"

#include "oxautoriggermodifier.h"
#include "oxinfile.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxoutfile.h"
#include "oxreaderror.h"
#include "oxshape.h"

#include <algorithm>

namespace {

// A count from the file: entries are read one by one after it, so a count
// larger than the section ends the load at the section's end.
int readCount(OxInFile* file)
{
    const int count = file->readInt();
    // A negative count would run the reading loop zero times and drop the rest of the section
    // without an error.
    if (count < 0)
        throw OxReadError(QStringLiteral("negative count %1 in the auto-rig bindings").arg(count));
    return count;
}

} // namespace

OxAutoRiggerModData::OxAutoRiggerModData()
{
    setName(QStringLiteral("AutoRiggerData"));
}

OxAutoRiggerModData::VertexTable* OxAutoRiggerModData::findTable(const QString& shapeName)
{
    // Looks up without inserting, unlike table(), so asking about an unbound shape leaves the data
    // unchanged. The pointer leads into the hash and should not be kept across changes to it.
    auto it = m_bindings.find(shapeName);
    return it == m_bindings.end() ? nullptr : &it.value();
}

bool OxAutoRiggerModData::loadSection(OxInFile* file, short id)
{
    if (id != SectionShapeBindings)
        return OxBase::loadSection(file, id);
    loadShapeBindings(file);
    return true;
}

void OxAutoRiggerModData::loadShapeBindings(OxInFile* file)
{
    // The stored shape index is read past and not used; the name that follows is the key.
    file->readShort();
    const QString name = file->readString();
    const int vertexCount = readCount(file);
    VertexTable& vertices = m_bindings[name];
    for (int v = 0; v < vertexCount; ++v) {
        // Creates the vertex's entry even when its binding count is 0.
        BindingList& bindings = vertices[v];
        const int bindingCount = readCount(file);
        for (int k = 0; k < bindingCount; ++k) {
            // The file holds just index and weight; the modifier's resolveBindings supplies the
            // bone and its bind matrix.
            OxVertexBindData binding;
            binding.boneIndex = file->readInt();
            binding.weight = file->readDouble();
            bindings.append(binding);
        }
    }
}

void OxAutoRiggerModData::save(OxOutFile* file)
{
    OxBase::save(file);
    writeData(file);
}

void OxAutoRiggerModData::writeData(OxOutFile* file) const
{
    const OxNode* node = m_modifier ? m_modifier->getTargetNode() : nullptr;
    const OxObject* object = node ? node->getObject() : nullptr;
    // Without a target object there are no shapes to go by, and no bindings are written.
    if (!object)
        return;
    for (int i = 0; i < object->getNumShapes(); ++i) {
        const OxShape* shape = object->getShape(i);
        const auto it = shape ? m_bindings.constFind(shape->getName()) : m_bindings.constEnd();
        if (it != m_bindings.constEnd())
            writeShapeBindings(file, short(i), it.key(), it.value());
    }
}

void OxAutoRiggerModData::writeShapeBindings(OxOutFile* file, short shapeIndex, const QString& name, const VertexTable& table)
{
    int vertexCount = 0;
    // The file lists vertices densely from 0, so the count is the highest index plus one: entries
    // for 0 and 5 give 6, with 1 to 4 written as empty lists.
    for (auto it = table.constBegin(); it != table.constEnd(); ++it)
        vertexCount = std::max(vertexCount, it.key() + 1);
    file->startSection(SectionShapeBindings);
    file->writeShort(shapeIndex);
    file->writeString(name);
    file->writeInt(vertexCount);
    for (int v = 0; v < vertexCount; ++v) {
        // value() returns an empty list for a missing vertex and does not add one to the table.
        const BindingList bindings = table.value(v);
        file->writeInt(bindings.size());
        for (const OxVertexBindData& binding : bindings) {
            file->writeInt(binding.boneIndex);
            file->writeDouble(binding.weight);
        }
    }
    file->endSection();
}
