/*
 * Keeps a morph's data in two stores: complete targets and their weights go to the kit morph
 * controller, sparse ones to an object carried in the controller's extra. Create makes a new kit
 * controller; Attach reads an existing one and looks up base and targets by id, so the document
 * has to know those geometries first. The weight calls check their index against the kit's
 * targets, while GetTarget reads the list Attach filled. Sparse data is made by Attach, or by the
 * first AddSparseTarget after Create.
 */
#include "tmorph.h"

#include "cioextradata.h"
#include "ciokitof.h"
#include "ciotextsequal.h"
#include "fcdanimation.h"
#include "fcdcontroller.h"
#include "fcdgeometry.h"
#include "fcdlibrary.h"
#include "fcdmorphcontroller.h"
#include "fcdmorphtarget.h"
#include "fcdocument.h"
#include "futrackedptr.h"
#include "tanimatedparameter.h"
#include "tcontrollerobject.h"
#include "tintsource.h"
#include "tmorphobject.h"

#include <string>

struct TMorph::Record {
    std::string id;
    CioSmartPtr<ICioGeometry> base;
    // Null until Create or a successful Attach; the setters for complete targets, base and method
    // test it before they write to the kit.
    FUTrackedPtr<FCDMorphController> morph;
    TArray<CioSmartPtr<ICioGeometry>> targets{8};
    // The same object is given to the carrier in the controller's extra, so sparse targets added
    // here need no separate step to reach it.
    CioItemPtr<TMorphObject> sparse;
    // 1 stands for the kit's RELATIVE, 0 for NORMALIZED.
    int method = 0;
    bool overSkin = false;
};

namespace {

// The geometry under the morph's base: a morph over a skin (or another
// controller) morphs the geometry that controller works on. Chains of
// controllers end after a bound, so a file whose controllers name each other
// in a ring has no base.
FCDEntity* morphBaseGeometry(const FCDMorphController* morph, bool& overSkin)
{
    // Sixteen controllers in a row are followed, at depths 0 to 15; a seventeenth, at depth 16,
    // ends the walk with a null base.
    constexpr int kMaxControllerChain = 16;
    FCDEntity* base = morph->GetBaseTarget();
    overSkin = false;
    for (int depth = 0; base && base->GetType() == FCDEntity::CONTROLLER; ++depth) {
        auto* controller = static_cast<FCDController*>(base);
        // One skin anywhere in the chain is enough, and the flag stays set even when the chain
        // ends without a geometry.
        overSkin = overSkin || controller->IsSkin();
        base = depth < kMaxControllerChain ? controller->GetBaseTarget() : nullptr;
    }
    return base;
}

} // namespace

TMorph::TMorph(const char* id, ICioDocument* document) : TDocumentEntity(document), m_record(new Record)
{
    if (id)
        m_record->id = id;
}

TMorph::~TMorph() = default;

bool TMorph::IsEqual(ICioDom* other)
{
    void* part = nullptr;
    auto* morph = other ? static_cast<ICioMorph*>(other->QueryInterface("ICioMorph", &part)) : nullptr;
    if (!morph || !CioTextsEqual(GetId(), morph->GetId()) || GetMethod() != morph->GetMethod())
        return false;
    // Together with the next test this demands that both morphs have a base and the bases are
    // equal, or that neither has one.
    if (m_record->base && !m_record->base->IsEqual(morph->GetBase()))
        return false;
    if (!m_record->base && morph->GetBase())
        return false;
    for (int i = 0; i < GetTargetCount(); ++i) {
        if (!GetTarget(i)->IsEqual(morph->GetTarget(i)) || morph->GetTargetWeight(i) != GetTargetWeight(i))
            return false;
    }
    return true;
}

unsigned long TMorph::Create()
{
    ICioDocument* document = m_document;
    FCDocument* kit = document ? static_cast<FCDocument*>(document->GetNativeObject()) : nullptr;
    if (!kit)
        return CIO_E_FAILED;
    // The id is made unique before anything is built on it, because the names of the sparse count
    // source and the weight animations are derived from it later.
    m_record->id = document->MakeUniqueId(m_record->id.c_str());
    FCDController* controller = kit->GetControllerLibrary()->AddEntity();
    controller->SetDaeId(m_record->id);
    m_kit = controller;
    m_record->morph = controller->CreateMorphController();
    return CIO_OK;
}

unsigned long TMorph::Attach(void* native)
{
    Record& r = *m_record;
    // The pointer has to come from an FUObject pointer, since a cast from void adjusts no address;
    // the dynamic cast then turns down other kinds of kit object.
    FCDMorphController* morph = FUDynamicCast<FCDMorphController>(static_cast<FUObject*>(native));
    // Stored before the test, so a failed Attach leaves the morph unbound and later setters report
    // failure.
    r.morph = morph;
    if (!morph)
        return CIO_E_FAILED;
    r.method = morph->GetMethod() == FCDMorphController::RELATIVE ? 1 : 0;
    m_kit = morph->GetParent();
    // The walk runs even without a document, so the over-skin flag is set either way; only the
    // geometry lookup needs the document.
    if (FCDEntity* base = morphBaseGeometry(morph, r.overSkin); base && m_document)
        r.base = m_document->FindGeometry(base->GetDaeId().c_str());
    if (m_kit)
        r.id = m_kit->GetDaeId();
    // Sparse data loaded with the controller is taken over from its extra, so that makeSparseData
    // below runs only when there was none.
    auto* carried = m_kit ? dynamic_cast<TControllerObject*>(CioFindExtraObject(m_kit->GetExtra())) : nullptr;
    if (carried)
        r.sparse = carried->GetMorph();
    for (size_t i = 0; i < morph->GetTargetCount(); ++i) {
        FCDGeometry* geometry = morph->GetTarget(i)->GetGeometry();
        ICioGeometry* target = geometry && m_document ? m_document->FindGeometry(geometry->GetDaeId().c_str()) : nullptr;
        if (target)
            r.targets.Add(target);
    }
    // Comes after the id is set, which names the new count source. Without a parent controller
    // nothing is made, hence the second test of the pointer.
    if (!r.sparse)
        makeSparseData();
    if (r.sparse) {
        // Data taken from the extra has no link to this morph yet, so it is set before the targets
        // are resolved.
        r.sparse->SetMorph(this);
        r.sparse->ResolveTargets();
    }
    return CIO_OK;
}

void TMorph::makeSparseData()
{
    Record& r = *m_record;
    if (!m_kit)
        return;
    r.sparse = new TMorphObject;
    r.sparse->SetMorph(this);
    // For a morph with id "face" the source is named "face-sparse-vertcount".
    r.sparse->SetVertexCounts(new TIntSource((r.id + "-sparse-vertcount").c_str(), this));
    auto* carrier = new TControllerObject;
    carrier->SetMorph(r.sparse.Get());
    CioAttachExtraObject(m_kit->GetExtra(), carrier);
}

unsigned long TMorph::SetMethod(int method)
{
    // The order of the tests decides the result: the current method succeeds even while unbound,
    // and method 7 gives CIO_E_FAILED while unbound but CIO_E_NULL_POINTER once bound.
    if (method == m_record->method)
        return CIO_OK;
    if (!m_record->morph)
        return CIO_E_FAILED;
    if (method != 0 && method != 1)
        return CIO_E_NULL_POINTER;
    m_record->morph->SetMethod(method == 1 ? FCDMorphController::RELATIVE : FCDMorphController::NORMALIZED);
    m_record->method = method;
    return CIO_OK;
}

unsigned long TMorph::SetBase(ICioGeometry* base)
{
    if (!m_record->morph)
        return CIO_E_FAILED;
    // The base GetBase returns and the kit's base target change together; the over-skin flag keeps
    // what Attach found.
    m_record->base = base;
    m_record->morph->SetBaseTarget(CioKitOf<FCDGeometry>(base));
    return CIO_OK;
}

unsigned long TMorph::AddTarget(ICioGeometry* geometry, float weight)
{
    if (!geometry)
        return CIO_E_NULL_POINTER;
    if (!m_record->morph)
        return CIO_E_FAILED;
    // Made only after both checks, so a refused call leaves no empty target in the kit morph.
    FCDMorphTarget* target = m_record->morph->AddTarget();
    target->SetGeometry(CioKitOf<FCDGeometry>(geometry));
    target->GetWeight() = weight;
    return CIO_OK;
}

unsigned long TMorph::AddSparseTarget(ICioGeometry* geometry, const char* indicesName, ICioIntSource** indices, float weight,
                                      int vertexCount)
{
    if (!geometry)
        return CIO_E_NULL_POINTER;
    // Create makes no sparse data, so the first sparse target brings it into being; it stays null
    // only without a kit controller.
    if (!m_record->sparse)
        makeSparseData();
    if (!m_record->sparse)
        return CIO_E_FAILED;
    CioSmartPtr<ICioIntSource> source(new TIntSource(indicesName, this));
    m_record->sparse->AddTarget(geometry, weight, source, vertexCount);
    // The caller may pass null when it does not want the new index source, which is added to the
    // sparse data either way.
    if (indices)
        CioHandOut(indices, source.Get());
    return CIO_OK;
}

unsigned long TMorph::SetTargetWeight(int index, float weight)
{
    FCDMorphController* morph = m_record->morph.get();
    // Counts the kit's targets, so one added after Attach can be reached: with two attached and
    // one added, index 2 is valid here although GetTargetCount still gives 2.
    if (!morph || index < 0 || size_t(index) >= morph->GetTargetCount())
        return CIO_E_OUT_OF_RANGE;
    morph->GetTarget(size_t(index))->GetWeight() = weight;
    return CIO_OK;
}

bool TMorph::GetTargetWeightAnimation(int index, ICioAnimatedParameter** parameter)
{
    FCDMorphController* morph = m_record->morph.get();
    if (!parameter || !morph || index < 0 || size_t(index) >= morph->GetTargetCount())
        return false;
    FCDMorphTarget* target = morph->GetTarget(size_t(index));
    if (!target->GetGeometry())
        return false;
    ICioDocument* document = m_document;
    // With id "face" and index 2 this gives "face-weight2-anim". It is made unique only when the
    // animation is created, so merely asking for the parameter adds no animation to the library.
    const std::string base = m_record->id + "-weight" + std::to_string(index) + "-anim";
    // Called only when a key is first set, while the morph and its document live.
    auto makeAnimation = [target, document, base] {
        FCDAnimation* animation = target->GetDocument()->GetAnimationLibrary()->AddEntity();
        animation->SetDaeId(document ? document->MakeUniqueId(base.c_str()) : base);
        return animation;
    };
    CioSmartPtr<ICioAnimatedParameter> made(new TAnimatedParameter(makeAnimation, target->GetWeight().GetOrCreateAnimated()));
    CioHandOut(parameter, made.Get());
    return true;
}

unsigned long TMorph::SetSparseTargetWeight(int index, float weight)
{
    // Missing sparse data and an index the sparse data refuses give the same error.
    return m_record->sparse && m_record->sparse->SetWeight(index, weight) ? CIO_OK : CIO_E_OUT_OF_RANGE;
}

int TMorph::GetMethod()
{
    return m_record->method;
}

ICioGeometry* TMorph::GetBase()
{
    return m_record->base.Get();
}

bool TMorph::IsOverSkin()
{
    return m_record->overSkin;
}

int TMorph::GetTargetCount()
{
    return m_record->targets.GetCount();
}

ICioGeometry* TMorph::GetTarget(int index)
{
    return m_record->targets[index].Get();
}

float TMorph::GetTargetWeight(int index)
{
    FCDMorphController* morph = m_record->morph.get();
    if (!morph || index < 0 || size_t(index) >= morph->GetTargetCount())
        return 0.0f;
    FCDMorphTarget* target = morph->GetTarget(size_t(index));
    // A target without geometry reads as 0, and GetTargetWeightAnimation refuses the same target.
    return target->GetGeometry() ? target->GetWeight().Get() : 0.0f;
}

int TMorph::GetSparseTargetCount()
{
    return m_record->sparse ? m_record->sparse->GetTargetCount() : 0;
}

ICioGeometry* TMorph::GetSparseTarget(int index)
{
    return m_record->sparse ? m_record->sparse->GetTarget(index) : nullptr;
}

ICioIntSource* TMorph::GetSparseTargetIndices(int index)
{
    return m_record->sparse ? m_record->sparse->GetIndexSource(index) : nullptr;
}

float TMorph::GetSparseTargetWeight(int index)
{
    return m_record->sparse ? m_record->sparse->GetWeight(index) : 0.0f;
}

int TMorph::GetSparseTargetVertexCount(int index)
{
    ICioIntSource* counts = m_record->sparse ? m_record->sparse->GetVertexCounts() : nullptr;
    // -1 tells a missing count apart from a stored count of 0.
    if (!counts || index < 0 || index >= counts->GetCount())
        return -1;
    return counts->GetValue(index);
}
