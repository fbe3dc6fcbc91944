/*
 * Reads an animation element and its nested ones, and turns channels into curves. Sources and
 * samplers are collected in lists as they are met; a channel then looks up its sampler by id, here
 * and outwards through m_parent, and has it build the curves at once. Since a lookup sees just
 * what has been read, a sampler must come before the channel that uses it. The lists are emptied
 * at the end tag.
 */
#include "fasanimation.h"

#include <cstring>

#include "fasanimationsampler.h"
#include "fasattributes.h"
#include "fascodes.h"
#include "fasdatasource.h"
#include "fasimportdocument.h"
#include "fcdanimation.h"
#include "fcdanimationchannel.h"
#include "fuerror.h"

namespace {

// Drops one leading hash: "#walk" becomes "walk", and "walk" stays as it is.
const char* AnimationIdWithoutHash(const char* id)
{
    return *id == '#' ? id + 1 : id;
}

} // namespace

FASAnimation::FASAnimation(FASImportDocument& importDocument, FCDAnimation* animation, const FASAnimation* parent)
    : FASEntity(importDocument, animation), m_animation(animation), m_parent(parent)
{
}

// Defined here, where FASAnimationSampler and FASDataSource are complete types; the header just
// forward-declares them, and unique_ptr needs the full type to delete.
FASAnimation::~FASAnimation() = default;

bool FASAnimation::BeginElement(const char* name, const char** attributes)
{
    const bool known = std::strcmp(name, "animation") == 0;
    if (!known)
        FUError::Error(FUError::ERROR_LEVEL, FASCode::UNEXPECTED_ELEMENT, GetLineNumber());
    // Read all the same, so the id pushed here is popped at the end.
    FASEntity::BeginElement(name, attributes);
    return known;
}

bool FASAnimation::ChildElement(const char* name, const char** attributes)
{
    if (std::strcmp(name, "animation") == 0) {
        // The nested handler keeps this as its parent, so its lookups can reach the sources and
        // samplers gathered here.
        PushChild(new FASAnimation(GetImportDocument(), m_animation->AddChild(), this));
    } else if (std::strcmp(name, "source") == 0) {
        // Kept in the list because lookups still need the source after its own element has ended.
        m_sources.push_back(std::make_unique<FASDataSource>(GetImportDocument()));
        PushChild(m_sources.back().get());
    } else if (std::strcmp(name, "sampler") == 0) {
        m_samplers.push_back(std::make_unique<FASAnimationSampler>(*this));
        PushChild(m_samplers.back().get());
    } else if (std::strcmp(name, "channel") == 0) {
        ReadChannel(attributes);
    } else {
        return FASEntity::ChildElement(name, attributes);
    }
    return true;
}

bool FASAnimation::EndElement()
{
    m_samplers.clear();
    m_sources.clear();
    return FASEntity::EndElement();
}

// Searches from the inside out, so an id in this animation hides the same id in an enclosing one;
// among duplicates in one list the earliest wins.
const FASAnimationSampler* FASAnimation::FindSampler(const char* id) const
{
    const char* wanted = AnimationIdWithoutHash(id);
    for (const FASAnimation* animation = this; animation != nullptr; animation = animation->m_parent)
        for (const std::unique_ptr<FASAnimationSampler>& sampler : animation->m_samplers)
            if (sampler->GetId() == wanted)
                return sampler.get();
    return nullptr;
}

const FASDataSource* FASAnimation::FindSource(const char* id) const
{
    const char* wanted = AnimationIdWithoutHash(id);
    for (const FASAnimation* animation = this; animation != nullptr; animation = animation->m_parent)
        for (const std::unique_ptr<FASDataSource>& source : animation->m_sources)
            if (source->id == wanted)
                return source.get();
    return nullptr;
}

void FASAnimation::ReadChannel(const char** attributes)
{
    const char* source = FindAttribute(attributes, "source");
    const char* target = FindAttribute(attributes, "target");
    if (source == nullptr || target == nullptr) {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::MISSING_PROPERTY, GetLineNumber());
        return;
    }
    const FASAnimationSampler* sampler = FindSampler(source);
    if (sampler == nullptr) {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::SAMPLER_NOT_FOUND, GetLineNumber());
        return;
    }
    // Added after the checks above, so a channel element rejected there leaves no empty channel
    // behind.
    FCDAnimationChannel* channel = m_animation->AddChannel();
    FASImportDocument& document = GetImportDocument();
    document.AddChannelTarget(channel, target);
    sampler->BuildCurves(channel, GetLineNumber());
    // With an empty driver there is no driver target to register.
    const std::string& driver = sampler->GetDriver();
    if (!driver.empty())
        document.AddDriverTarget(channel, AnimationIdWithoutHash(driver.c_str()));
}
