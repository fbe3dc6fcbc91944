#include "ttransform.h"

#include "fcdanimation.h"
#include "fcdlibrary.h"
#include "fcdocument.h"
#include "fcdparameteranimatable.h"
#include "fcdscenenode.h"
#include "fcdtransform.h"
#include "futrackedptr.h"
#include "tanimatedparameter.h"

#include <string>

struct TTransform::Record {
    FUTrackedPtr<FCDTransform> transform;
    CioSmartPtr<ICioAnimatedParameter> parameter;
};

namespace {

// The animation's id from its node and the transform's sid, kept unique in the
// library, so that the written sources of two animations never share an id.
std::string transformAnimationId(FCDTransform& transform)
{
    const FCDSceneNode* node = transform.GetParent();
    std::string base = node && node->HasDaeId() ? node->GetDaeId() : std::string("node");
    base += "-" + (transform.GetSubId().empty() ? std::string("transform") : transform.GetSubId()) + "-anim";
    const FCDLibrary<FCDAnimation>* library = transform.GetDocument()->GetAnimationLibrary();
    std::string id = FCDObjectWithId::CleanId(base);
    for (int suffix = 0; library->FindDaeId(id); ++suffix)
        id = FCDObjectWithId::CleanId(base + "_" + std::to_string(suffix));
    return id;
}

} // namespace

TTransform::TTransform(FCDTransform* transform) : m_record(new Record)
{
    m_record->transform = transform;
}

TTransform::~TTransform() = default;

FCDTransform* TTransform::kitTransform() const
{
    return m_record->transform.get();
}

ICioAnimatedParameter* TTransform::animatedParameter()
{
    FCDTransform* transform = kitTransform();
    if (!m_record->parameter && transform) {
        // Called only while the animated value, and so its transform, lives.
        auto makeAnimation = [transform] {
            FCDAnimation* animation = transform->GetDocument()->GetAnimationLibrary()->AddEntity();
            animation->SetDaeId(transformAnimationId(*transform));
            return animation;
        };
        m_record->parameter = new TAnimatedParameter(makeAnimation, transform->GetAnimatedParameter().GetOrCreateAnimated());
    }
    return m_record->parameter;
}
