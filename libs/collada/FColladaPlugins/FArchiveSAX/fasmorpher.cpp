/*
 * Builds a morph controller's targets in two stages. While the element is read, the sources and
 * the ids given in "targets" are collected; EndElement matches them, since an id can be resolved
 * only when the sources are known, and adds one weighted target per entry. PostProcess then turns
 * the stored names into geometries, using the same index, and sets the base target.
 */
#include "fasmorpher.h"

#include <cstring>

#include "fasattributes.h"
#include "fascodes.h"
#include "fasdatasource.h"
#include "fasimportdocument.h"
#include "fasmorphtargets.h"
#include "fcdmorphcontroller.h"
#include "fcdmorphtarget.h"
#include "fcdocument.h"
#include "fuerror.h"

FASMorpher::FASMorpher(FASImportDocument& importDocument, FCDMorphController* morph)
    : FASPostProcessed(importDocument), m_morph(morph)
{
}

FASMorpher::~FASMorpher() = default;

bool FASMorpher::BeginElement(const char*, const char** attributes)
{
    // Any method other than the exact text "RELATIVE" counts as normalized; without the attribute
    // the controller keeps the method it has.
    if (const char* method = FindAttribute(attributes, "method"))
        m_morph->SetMethod(std::strcmp(method, "RELATIVE") == 0 ? FCDMorphController::RELATIVE : FCDMorphController::NORMALIZED);
    const char* base = FindAttribute(attributes, "source");
    if (base == nullptr || *base == '\0')
        FUError::Error(FUError::WARNING_LEVEL, FASCode::MISSING_MORPH_BASE, GetLineNumber());
    else
        m_baseTarget = base;
    return true;
}

bool FASMorpher::ChildElement(const char* name, const char**)
{
    if (std::strcmp(name, "source") == 0) {
        // The sources are held by pointer, so a handler's address stays valid when the vector
        // grows. They must live on after their elements, as EndElement and PostProcess read them.
        m_sources.push_back(std::make_unique<FASDataSource>(GetImportDocument()));
        PushChild(m_sources.back().get());
    } else if (std::strcmp(name, "targets") == 0) {
        // The child writes straight into these two strings, which EndElement reads.
        PushChild(new FASMorphTargets(m_weightsSourceId, m_targetsSourceId));
    }
    return true;
}

bool FASMorpher::EndElement()
{
    if (m_weightsSourceId.empty() && m_targetsSourceId.empty()) {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::MISSING_INPUT, GetLineNumber());
        return true;
    }
    const FASDataSource* weights = nullptr;
    const FASDataSource* targets = nullptr;
    for (const std::unique_ptr<FASDataSource>& source : m_sources) {
        // The weights id is tested first: if both inputs name one source, targets stays null and
        // the missing input error follows.
        if (source->id == m_weightsSourceId)
            weights = source.get();
        else if (source->id == m_targetsSourceId)
            targets = source.get();
    }
    if (weights == nullptr || targets == nullptr) {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::MISSING_INPUT, GetLineNumber());
        return true;
    }
    // Target j takes weight j, so the two lists must be equally long.
    if (targets->count != weights->count) {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::SIZE_MISMATCH, GetLineNumber());
        return true;
    }
    const bool namedTargets = targets->kind == FASDataSource::NAMES || targets->kind == FASDataSource::ID_REFERENCES;
    if (weights->kind != FASDataSource::FLOATS || !namedTargets) {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::UNEXPECTED_DATA_TYPE, GetLineNumber());
        return true;
    }
    // Set only after every check has passed. When it is null, PostProcess looks up no geometries
    // but still sets the base target.
    m_targetsSource = targets;
    // An animation channel on element j of the weights source drives target j's weight.
    FASImportDocument& document = GetImportDocument();
    // The weights are registered while this id is pushed, so each PushId needs the PopId after the
    // loop.
    document.PushId(weights->id.c_str());
    for (int32_t j = 0; j < targets->count; ++j) {
        FCDMorphTarget* target = m_morph->AddTarget();
        FCDParameterAnimatableFloat& weight = target->GetWeight();
        weight = weights->floatValues[size_t(j)];
        // The third weight gets array element 2, the index that tells it apart from the others
        // under the same source id.
        weight.SetArrayElement(j);
        document.RegisterAnimated(&weight);
    }
    document.PopId();
    return true;
}

bool FASMorpher::PostProcess()
{
    if (m_morph == nullptr)
        return true;
    FCDocument* document = GetDocument();
    for (size_t i = 0; m_targetsSource != nullptr && i < m_morph->GetTargetCount(); ++i) {
        const std::vector<std::string>& ids = m_targetsSource->stringValues;
        // Target i was added for entry i, so the index finds its name. A name that isn't found
        // leaves its target without a geometry here, and the later ones keep their places.
        FCDGeometry* geometry = i < ids.size() ? document->FindGeometry(ids[i]) : nullptr;
        if (geometry != nullptr)
            m_morph->GetTarget(i)->SetGeometry(geometry);
        else
            FUError::Error(FUError::WARNING_LEVEL, FASCode::MISSING_MORPH_TARGET, 0);
    }
    const std::string base = !m_baseTarget.empty() && m_baseTarget[0] == '#' ? m_baseTarget.substr(1) : m_baseTarget;
    m_morph->SetBaseTarget(document->FindEntity(base));
    return true;
}
