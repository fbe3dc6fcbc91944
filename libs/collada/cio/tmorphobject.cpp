/*
 * Turns sparse morph targets into XML sources and back. Writing produces sources for weights,
 * targets and indices, and a "sparse_targets" element whose inputs tell by semantic which source
 * is which. Reading follows these inputs, but keeps the targets as ids only. ResolveTargets then
 * has to be called, with the morph set and its geometries in the document, to turn the ids into
 * targets. Weights, index sources and vertex counts are matched to targets by position, so a
 * change to one list must be made in the others too.
 */
#include "tmorphobject.h"

#include "cioextratext.h"
#include "fcdenode.h"
#include "fcdetechnique.h"
#include "tintsource.h"

#include <algorithm>
#include <sstream>

namespace {

// A `source` with an array of `count` items and its accessor of one named param.
FCDENode* morphAddSource(FCDENode* element, const std::string& id, const char* arrayName, int count, const std::string& text,
                         const char* param, const char* type)
{
    FCDENode* source = element->AddChildNode("source");
    source->AddAttribute("id", id);
    FCDENode* array = source->AddChildNode(arrayName);
    // The accessor refers to the array, not to the source: for id "m-sparse-morph-weights" the
    // array is "m-sparse-morph-weights-array" and the accessor's source the same with a "#" in
    // front.
    array->AddAttribute("id", id + "-array");
    array->AddAttribute("count", std::to_string(count));
    array->SetContent(text);
    FCDENode* accessor = source->AddChildNode("technique_common")->AddChildNode("accessor");
    accessor->AddAttribute("count", std::to_string(count));
    accessor->AddAttribute("source", "#" + id + "-array");
    FCDENode* name = accessor->AddChildNode("param");
    name->AddAttribute("name", param);
    name->AddAttribute("type", type);
    return source;
}

// Splits at any run of white space, so the leading blank that the write methods put before each
// item yields no empty word.
std::vector<std::string> morphWords(const std::string& text)
{
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

// The declared count of an array, never more than the items its text holds.
int morphReservedCount(const FCDENode* array, std::size_t items)
{
    const int declared = CioExtraText::ToInt(array->ReadAttribute("count"));
    // Bounding by the items keeps a wrong count in the file from reserving too much: a count of
    // 1000 over 3 items reserves 3. A count of zero or less reserves nothing extra.
    return declared > 0 ? int(std::min<std::size_t>(std::size_t(declared), items)) : 0;
}

} // namespace

TMorphObject::TMorphObject() = default;

TMorphObject::~TMorphObject() = default;

void TMorphObject::Write(FCDETechnique* technique)
{
    // The cast selects the FCDENode overload; without it this method would call itself without
    // end.
    if (technique)
        Write(static_cast<FCDENode*>(technique));
}

void TMorphObject::Read(FCDETechnique* technique)
{
    // Cast for the same reason as in Write.
    if (technique)
        Read(static_cast<FCDENode*>(technique));
}

TExtraObject* TMorphObject::Clone()
{
    return new TMorphObject;
}

// Without a morph or an id the result is the bare suffix. The writers of the sources and
// writeInputs both build their ids here, which keeps the references in step with the sources.
std::string TMorphObject::sourceId(const char* suffix) const
{
    const char* id = m_morph ? m_morph->GetId() : nullptr;
    return std::string(id ? id : "") + suffix;
}

void TMorphObject::Write(FCDENode* element)
{
    writeWeights(element);
    // The vertex-count source writes itself, so it appears in the element only if one was set or
    // read.
    if (m_vertexCounts)
        m_vertexCounts->WriteExtra(element);
    writeTargets(element);
    writeIndices(element);
    writeInputs(element);
}

void TMorphObject::writeWeights(FCDENode* element) const
{
    std::ostringstream text;
    for (int i = 0; i < m_weights.GetCount(); ++i)
        text << ' ' << m_weights[i];
    morphAddSource(element, sourceId("-sparse-morph-weights"), "float_array", m_weights.GetCount(), text.str(), "MORPH_WEIGHT",
                   "float");
}

void TMorphObject::writeTargets(FCDENode* element) const
{
    std::string text;
    for (int i = 0; i < m_targets.GetCount(); ++i) {
        const char* id = m_targets[i] ? m_targets[i]->GetId() : nullptr;
        text += std::string(" ") + (id ? id : "");
    }
    morphAddSource(element, sourceId("-sparse-morph-targets"), "IDREF_array", m_targets.GetCount(), text, "MORPH_TARGET",
                   "IDREF");
}

void TMorphObject::writeIndices(FCDENode* element) const
{
    std::string text;
    for (int i = 0; i < m_indexSources.GetCount(); ++i) {
        ICioIntSource* source = m_indexSources[i].Get();
        // Each index source becomes a child of the same element as the list that names it, because
        // Read looks up ids among the direct children of that element only.
        source->WriteExtra(element);
        text += std::string(" ") + source->GetName();
    }
    morphAddSource(element, sourceId("-sparse-morph-indices"), "IDREF_array", m_indexSources.GetCount(), text, "MORPH_SPARSE",
                   "IDREF");
}

void TMorphObject::writeInputs(FCDENode* element) const
{
    FCDENode* inputs = element->AddChildNode("sparse_targets");
    const char* vertexCountId = m_vertexCounts ? m_vertexCounts->GetName() : nullptr;
    // These semantics are the strings readInput compares with, exactly and with case; a change
    // here needs the same change there.
    const std::pair<const char*, std::string> rows[] = {
        {"MORPH_TARGET", "#" + sourceId("-sparse-morph-targets")},
        {"MORPH_SPARSE", "#" + sourceId("-sparse-morph-indices")},
        {"MORPH_WEIGHT", "#" + sourceId("-sparse-morph-weights")},
        {"MORPH_VERT_COUNT", std::string("#") + (vertexCountId ? vertexCountId : "")},
    };
    for (const auto& row : rows) {
        FCDENode* input = inputs->AddChildNode("input");
        input->AddAttribute("semantic", row.first);
        input->AddAttribute("source", row.second);
    }
}

void TMorphObject::Read(FCDENode* element)
{
    // readInput uses this source without a null test, so it must exist before any input is read.
    // It is made even when the element holds no sparse targets.
    if (!m_vertexCounts)
        m_vertexCounts = new TIntSource(nullptr, m_morph);
    FCDENode* inputs = element->FindChildNode("sparse_targets");
    if (!inputs)
        return;
    // All ids are collected before the first input is followed, as an input may refer to a child
    // anywhere in the element. If an id occurs twice, the first child keeps it.
    for (std::size_t i = 0; i < element->GetChildNodeCount(); ++i) {
        FCDENode* child = element->GetChildNode(i);
        const std::string id = child->ReadAttribute("id");
        if (!id.empty())
            m_idTable.emplace(id, child);
    }
    for (std::size_t i = 0; i < inputs->GetChildNodeCount(); ++i) {
        const FCDENode* input = inputs->GetChildNode(i);
        if (!CioExtraText::SameIgnoringCase(input->GetName(), "input"))
            continue;
        // An input whose source is not among the children is skipped.
        const auto found = m_idTable.find(CioExtraText::WithoutHash(input->ReadAttribute("source")));
        if (found != m_idTable.end())
            readInput(input->ReadAttribute("semantic"), found->second);
    }
    // The table holds plain pointers into the XML tree and is of use only during Read, so none are
    // left behind when the tree goes away.
    m_idTable.clear();
}

FCDENode* TMorphObject::sourceArray(FCDENode* source, const char* arrayName)
{
    return CioExtraText::SameIgnoringCase(source->GetName(), "source") ? source->FindChildNode(arrayName) : nullptr;
}

// Handles one input. Weights and index sources are added to those already held, whereas target ids
// replace the earlier ones. An unknown semantic is ignored.
void TMorphObject::readInput(const std::string& semantic, FCDENode* source)
{
    if (semantic == "MORPH_VERT_COUNT") {
        m_vertexCounts->ReadExtra(source);
    } else if (semantic == "MORPH_WEIGHT") {
        FCDENode* array = sourceArray(source, "float_array");
        if (!array)
            return;
        std::vector<float> read;
        std::istringstream stream(array->GetContent());
        // Stops at the first word that is not a number and keeps the values before it.
        for (float value; stream >> value;)
            read.push_back(value);
        // The declared count affects just the reservation: with a count of 2 and 5 values in the
        // text, room for 2 is reserved and all 5 are added.
        m_weights.Reserve(m_weights.GetCount() + morphReservedCount(array, read.size()));
        for (float value : read)
            m_weights.Add(value);
    } else if (semantic == "MORPH_SPARSE") {
        FCDENode* array = sourceArray(source, "IDREF_array");
        if (!array)
            return;
        const std::vector<std::string> ids = morphWords(array->GetContent());
        m_indexSources.Reserve(m_indexSources.GetCount() + morphReservedCount(array, ids.size()));
        for (const std::string& id : ids) {
            // The words of this array are ids of other sources, hence the second lookup in the
            // table.
            const auto found = m_idTable.find(id);
            if (found == m_idTable.end())
                continue;
            CioSmartPtr<ICioIntSource> indices(new TIntSource(nullptr, m_morph));
            indices->ReadExtra(found->second);
            m_indexSources.Add(indices);
        }
    } else if (semantic == "MORPH_TARGET") {
        // The geometries are not looked up yet; ResolveTargets does that.
        if (FCDENode* array = sourceArray(source, "IDREF_array"))
            m_targetIds = morphWords(array->GetContent());
    }
}

void TMorphObject::SetMorph(ICioMorph* morph)
{
    m_morph = morph;
}

ICioMorph* TMorphObject::GetMorph() const
{
    return m_morph;
}

void TMorphObject::SetVertexCounts(ICioIntSource* counts)
{
    m_vertexCounts = counts;
}

ICioIntSource* TMorphObject::GetVertexCounts() const
{
    return m_vertexCounts.Get();
}

// The vertex count is kept only if a vertex-count source is present, so SetVertexCounts or Read
// has to come first.
void TMorphObject::AddTarget(ICioGeometry* target, float weight, ICioIntSource* indices, int vertexCount)
{
    m_targets.Add(target);
    m_weights.Add(weight);
    if (indices)
        m_indexSources.Add(indices);
    if (m_vertexCounts)
        m_vertexCounts->AddValue(vertexCount);
}

int TMorphObject::GetTargetCount() const
{
    return m_targets.GetCount();
}

ICioGeometry* TMorphObject::GetTarget(int index) const
{
    return m_targets[index].Get();
}

// Can exceed GetTargetCount between Read and ResolveTargets, since weights are stored at once
// while targets wait as ids.
int TMorphObject::GetWeightCount() const
{
    return m_weights.GetCount();
}

float TMorphObject::GetWeight(int index) const
{
    return m_weights[index];
}

// Changes an existing weight only; new ones come in through AddTarget or Read.
bool TMorphObject::SetWeight(int index, float weight)
{
    if (index < 0 || index >= m_weights.GetCount())
        return false;
    m_weights.GetData()[index] = weight;
    return true;
}

int TMorphObject::GetIndexSourceCount() const
{
    return m_indexSources.GetCount();
}

ICioIntSource* TMorphObject::GetIndexSource(int index) const
{
    return m_indexSources[index].Get();
}

// The list is empty again after ResolveTargets, so a caller that needs the ids must copy them
// before.
const std::vector<std::string>& TMorphObject::GetTargetIds() const
{
    return m_targetIds;
}

void TMorphObject::ResolveTargets()
{
    ICioDocument* document = m_morph ? m_morph->GetDocument() : nullptr;
    const int* counts = m_vertexCounts ? m_vertexCounts->GetData() : nullptr;
    // Edited as a copy, because the source offers its values as one block and is set again as a
    // whole at the end.
    std::vector<int> vertexCounts(counts, counts + (counts ? m_vertexCounts->GetCount() : 0));
    const std::size_t countsRead = vertexCounts.size();
    // Without a document no id can be found, so all of them are dropped with their data.
    for (const std::string& id : m_targetIds) {
        if (ICioGeometry* target = document ? document->FindGeometry(id.c_str()) : nullptr) {
            m_targets.Add(target);
            continue;
        }
        // The target leaves with its weight, index source and vertex count,
        // so that the ones after it keep their own.
        const int position = m_targets.GetCount();
        // The number of targets found so far is the position of the missing one. Take ids a, b, c
        // with weights 0.1, 0.2, 0.3, where b is missing: a is added, position is 1, 0.2 is
        // removed, and c then lands at 1 beside 0.3.
        m_weights.RemoveRange(position, 1);
        m_indexSources.RemoveRange(position, 1);
        if (std::size_t(position) < vertexCounts.size())
            vertexCounts.erase(vertexCounts.begin() + position);
    }
    // The source is touched only if a count was removed.
    if (vertexCounts.size() != countsRead)
        m_vertexCounts->SetData(int(vertexCounts.size()), vertexCounts.data());
    // A second call therefore finds nothing to do and cannot add the targets twice.
    m_targetIds.clear();
}
