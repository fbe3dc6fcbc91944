// Morph targets: targetGeom channels become morphs on the actor's object,
// with deltas from the file's text or from a binary morph file.
#include "oxpz3importer.h"

#include "oxfloatproperty.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxobjreader.h"
#include "oxposerjoint.h"
#include "oxpz3binmorph.h"
#include "oxpz3keyword.h"
#include "oxpz3morphitem.h"
#include "oxvertexmesh.h"

#include <cstdlib>
#include <cstring>

namespace oxpz3morphs {

// The vertex count a morph's deltas are bounded by: the count the file gave,
// else that of the node's geometry; 0 when neither is known.
int morphVertexCount(const OxMorph* morph, const OxNode* node)
{
    // The count stored in the deltas goes before the geometry's, so once numbDeltas has set one,
    // later checks use it.
    if (morph->getDeltas() && morph->getDeltas()->getVertCount() > 0)
        return morph->getDeltas()->getVertCount();
    const OxObject* object = node ? node->getObject() : nullptr;
    const OxVertexMesh* mesh = object ? object->getGeometry() : nullptr;
    return mesh ? mesh->getNumVertices() : 0;
}

// The morph's deltas, made when it has none.
OxMorphDeltas* deltasOf(OxMorph* morph)
{
    // The new deltas take the label of the morph's value channel.
    if (!morph->getDeltas())
        morph->setDeltas(new OxMorphDeltas(morph->getValueChannel()->getLabel()));
    return morph->getDeltas();
}

} // namespace oxpz3morphs

using namespace oxpz3morphs;

// Chooses how the channel's body is read. A node with an object gets a morph, and a skeleton
// without one gets a plain value channel. Any other node has lost its geometry, so the morph is
// counted as left out and its body skipped.
bool OxPZ3Importer::targetGeomChannel(char** tokens, int count)
{
    // Cleared before any check, so that a failure cannot leave the previous morph to receive this
    // channel's deltas.
    m_curMorph = nullptr;
    if (count < 2) {
        reportError(tr("No morph name was specified"));
        return false;
    }
    const QString name = resolveStringRes(tokens, 1, count);
    if (!m_curNode) {
        m_parseMode = SkipMode;
    } else if (m_curNode->getObject()) {
        m_curMorph = findOrCreateMorph(m_curNode, name);
        m_curProperty = m_curMorph ? m_curMorph->morph->getValueChannel() : nullptr;
        m_parseMode = m_curMorph ? MorphChannelBodyMode : SkipMode;
    } else if (m_curNode->inherits("OxSkeleton")) {
        m_curProperty = getValueProperty(m_curNode, name);
        m_parseMode = ChannelBodyMode;
    } else {
        m_missingGeometry.countMorph(m_curNode);
        m_parseMode = SkipMode;
    }
    return true;
}

// Looks first among the morphs already recorded in m_morphItems, then on the object. When applying
// to an existing figure a morph is only found, never made, and null tells the caller to skip the
// channel; otherwise a missing record means a new morph.
OxPz3MorphItem* OxPZ3Importer::findOrCreateMorph(OxNode* node, const QString& name)
{
    for (const std::unique_ptr<OxPz3MorphItem>& item : m_morphItems) {
        if (item->node == node && item->morph->getName() == name)
            return item.get();
    }
    OxObject* object = node->getObject();
    if (!object)
        return nullptr;
    OxMorph* morph = nullptr;
    if (m_applyToExisting) {
        for (int i = 0; i < object->getNumModifiers() && !morph; ++i) {
            auto* candidate = qobject_cast<OxMorph*>(object->getModifier(i));
            if (candidate && candidate->getName() == name)
                morph = candidate;
        }
        if (!morph)
            return nullptr;
    } else {
        morph = new OxMorph();
        morph->setName(name);
        // Places the morph relative to the first Poser joint. With that joint at index 2 the morph
        // is added at 2, or at 3 once joint parameters have been seen. Without a joint the index
        // is 0 or 1.
        int jointIndex = 0;
        for (int i = 0; i < object->getNumModifiers(); ++i) {
            if (object->getModifier(i)->inherits("OxPoserJoint")) {
                jointIndex = i;
                break;
            }
        }
        object->addModifier(morph, jointIndex + (m_jointParamsSeen ? 1 : 0));
    }
    // Records are held by pointer, so m_curMorph stays valid when the vector grows.
    m_morphItems.push_back(std::make_unique<OxPz3MorphItem>(OxPz3MorphItem{morph, node}));
    return m_morphItems.back().get();
}

// Lines shared with other channel bodies are offered to the common parsers first; when one takes
// the line, `ok` carries its result. What is left are the lines that concern the label, the
// default value and the deltas.
bool OxPZ3Importer::parseMorphChannelBody(char** tokens, int count)
{
    const char* keyword = tokens[0];
    bool ok = true;
    if (parseCommonBodyLine(tokens, count, false, ok) || parseKeysHiddenOrValueOp(tokens, count, ok))
        return ok;
    OxMorph* morph = m_curMorph ? m_curMorph->morph : nullptr;
    if (oxpz3IsKeyword(keyword, "name")) {
        if (count < 2)
            reportNote(tr("No name specified"));
        else if (m_curProperty)
            m_curProperty->setLabel(resolveStringRes(tokens, 1, count));
    } else if (oxpz3IsKeyword(keyword, "initValue")) {
        if (!m_curProperty)
            return true;
        if (count < 2) {
            reportError(tr("No value specified"));
            return false;
        }
        // The default is set only on a float property, and not while m_ikTargetTranslation is set.
        auto* property = qobject_cast<OxFloatProperty*>(m_curProperty);
        if (property && !m_ikTargetTranslation)
            property->setDefaultValue(OxObjReader::parseObjNumber(tokens[1]));
    } else if (oxpz3IsKeyword(keyword, "deltas")) {
        // Without a morph the whole delta block is skipped, since its lines would have nowhere to
        // go.
        m_parseMode = morph ? DeltasMode : SkipMode;
    } else if (oxpz3IsKeyword(keyword, "useBinaryMorph")) {
        if (!morph)
            reportWarning(tr("No current morph for useBinaryMorph"));
        else if (!m_binaryMorph)
            reportWarning(tr("No binary morph file for useBinaryMorph"));
        else if (!loadBinaryMorphDeltas(m_binaryMorph, morph, m_curNode))
            reportWarning(tr("Failed to load deltas for morph"));
    } else if (oxpz3IsKeyword(keyword, "indexes")) {
        // Starts with empty deltas, dropping those the morph had along with their vertex count. A
        // numbDeltas line after this one is therefore checked against the geometry.
        if (morph)
            morph->setDeltas(new OxMorphDeltas(morph->getValueChannel()->getLabel()));
    } else if (oxpz3IsKeyword(keyword, "numbDeltas")) {
        if (!morph) {
            reportWarning(tr("NULL morph when parsing deltas"));
            return true;
        }
        if (count < 2) {
            reportError(tr("No delta count was given"));
            return false;
        }
        const int vertices = std::atoi(tokens[1]);
        const int known = morphVertexCount(morph, m_curNode);
        // With a geometry of 100 vertices a count of 120 is warned about and not stored, so the
        // geometry's count still bounds the deltas. When no count is known, any count from 0 up is
        // taken.
        if (vertices < 0 || (known > 0 && vertices != known))
            reportWarning(tr("The delta count %1 does not fit the %2 vertices of the geometry").arg(vertices).arg(known));
        else
            deltasOf(morph)->setVertexCount(vertices);
    }
    return true;
}

// Collects one delta per line; flushDeltas hands them to the morph later. Lines that do not start
// with 'd' are ignored, and too few values make the parse fail.
bool OxPZ3Importer::parseDeltas(char** tokens, int count)
{
    if (tokens[0][0] != 'd')
        return true;
    if (!m_curMorph)
        reportWarning(tr("NULL morph when parsing deltas"));
    if (count < 5) {
        reportError(tr("Insufficient delta values supplied"));
        return false;
    }
    const int vertex = std::atoi(tokens[1]);
    const int vertices = m_curMorph ? morphVertexCount(m_curMorph->morph, m_curMorph->node) : 0;
    // With 100 vertices the valid indices are 0 to 99, so 100 is skipped. When the vertex count is
    // unknown (0) only negative indices are refused.
    if (vertex < 0 || (vertices > 0 && vertex >= vertices)) {
        reportWarning(tr("Delta for vertex %1 outside the geometry skipped").arg(vertex));
        return true;
    }
    // The two lists must grow together, because flushDeltas passes the length of this one for
    // both.
    m_deltaIndices.append(vertex);
    m_deltaVectors.append(OxVec3(OxObjReader::parseObjNumber(tokens[2]), OxObjReader::parseObjNumber(tokens[3]),
                                 OxObjReader::parseObjNumber(tokens[4])) *
                          PoserUnit);
    return true;
}

// Adds the collected deltas in one call. The lists are emptied even without a morph, so that
// nothing carries over to the next one.
void OxPZ3Importer::flushDeltas()
{
    if (m_curMorph && !m_deltaIndices.isEmpty())
        deltasOf(m_curMorph->morph)
            ->addDeltas(m_deltaIndices.constData(), m_deltaVectors.constData(), m_deltaIndices.size(), false);
    m_deltaIndices.clear();
    m_deltaVectors.clear();
}

// Records are compared by the resolved path, so two spellings that lead to the same file share one
// record. The file itself is not opened here; its pointer stays empty until loadBinaryMorphDeltas
// needs it.
OxPz3BinMorph* OxPZ3Importer::getBinaryMorph(const QString& path)
{
    QString resolved;
    if (!findRuntimeFile(path, resolved))
        return nullptr;
    for (const std::unique_ptr<OxPz3BinMorph>& record : m_binaryMorphs) {
        if (record->path == resolved)
            return record.get();
    }
    m_binaryMorphs.push_back(std::make_unique<OxPz3BinMorph>(OxPz3BinMorph{resolved, {}}));
    return m_binaryMorphs.back().get();
}

bool OxPZ3Importer::loadBinaryMorphDeltas(OxPz3BinMorph* record, OxMorph* morph, OxNode* node)
{
    if (!record || !morph || !node)
        return false;
    // Opened at the first morph that needs it and then kept, so an error in its table is reported
    // once, however many morphs use the file.
    if (!record->file) {
        record->file.reset(new OxPz3BinMorphFile(record->path));
        if (!record->file->tableError().isEmpty())
            reportWarning(record->file->tableError());
    }
    QVector<OxPz3BinMorphDelta> deltas;
    int skipped = 0;
    QString error;
    if (!record->file->readDeltas(node->getName(), morph->getName(), morphVertexCount(morph, node), deltas, skipped, error)) {
        // With a faulty table the cause has already been reported, so only errors of this one
        // morph are warned about.
        if (record->file->tableError().isEmpty())
            reportWarning(error);
        return false;
    }
    if (skipped > 0)
        reportWarning(tr("%1 deltas of morph %2 outside the geometry skipped").arg(skipped).arg(morph->getName()));
    // Fetched only after a successful read, so a failed one does not give the morph empty deltas.
    // Offsets are scaled by PoserUnit like those from text.
    OxMorphDeltas* target = deltasOf(morph);
    for (const OxPz3BinMorphDelta& delta : qAsConst(deltas))
        target->addDelta(delta.vertex, OxVec3(delta.x, delta.y, delta.z) * PoserUnit, false);
    return true;
}
