/*
 * Drives the reading of a whole document: it checks the root, gives each top-level child a handler
 * and finishes the work that needs the complete file. While elements are read, animatable values
 * are recorded under a checksum of their target path, and channels and drivers under the checksum
 * of the path they point to. The end of the root joins the two, then runs the handlers waiting for
 * post-processing, and last releases the nodes those handlers may still have needed. The order
 * matters, since a target may come before or after its animation in the file.
 */
#include "fasimportdocument.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "fasanimation.h"
#include "fasanimationclip.h"
#include "fasasset.h"
#include "fasattributes.h"
#include "fascamera.h"
#include "fascodes.h"
#include "fascontroller.h"
#include "fasdocobject.h"
#include "faseffect.h"
#include "fasemitter.h"
#include "fasentity.h"
#include "fasextra.h"
#include "fasextralibraries.h"
#include "fasforcefield.h"
#include "fasgeometry.h"
#include "fasimage.h"
#include "faslibrary.h"
#include "faslight.h"
#include "fasmaterial.h"
#include "fasparsercontext.h"
#include "fasphysicsmaterial.h"
#include "fasphysicsmodel.h"
#include "fasphysicsscene.h"
#include "fasscene.h"
#include "fasscenenode.h"
#include "fcdanimated.h"
#include "fcdanimation.h"
#include "fcdanimationchannel.h"
#include "fcdanimationclip.h"
#include "fcdanimationcurve.h"
#include "fcdcamera.h"
#include "fcdcontroller.h"
#include "fcdeffect.h"
#include "fcdemitter.h"
#include "fcdenode.h"
#include "fcdforcefield.h"
#include "fcdgeometry.h"
#include "fcdimage.h"
#include "fcdlight.h"
#include "fcdmaterial.h"
#include "fcdocument.h"
#include "fcdparameteranimatablefloatlist.h"
#include "fcdphysicsmaterial.h"
#include "fcdphysicsmodel.h"
#include "fcdphysicsscene.h"
#include "fcdscenenode.h"
#include "fcdskincontroller.h"
#include "fucrc32.h"
#include "fuerror.h"
#include "fustringconversion.h"

namespace {

// The column is the component index, so ".Z" and ".B" both mean component 2.
const char* const STANDARD_QUALIFIERS[2][4] = {{".X", ".Y", ".Z", ".W"}, {".R", ".G", ".B", ".A"}};

// "(n)" or "[n]" as n; -1 for any other qualifier.
int32_t ArrayIndexOf(const std::string& qualifier)
{
    // Three characters are the least that can hold a digit, so "()" is refused. "(12)" gives 12,
    // while "[3)" fails on its closing bracket and "(1)(2)" on the characters between the outer
    // pair.
    if (qualifier.size() < 3 || (qualifier[0] != '(' && qualifier[0] != '['))
        return -1;
    const char close = qualifier[0] == '(' ? ')' : ']';
    if (qualifier.back() != close)
        return -1;
    const std::string digits = qualifier.substr(1, qualifier.size() - 2);
    if (digits.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return FUStringConversion::ToInt32(digits);
}

} // namespace

FASImportDocument::FASImportDocument(FCDocument* document) : m_document(document), m_path(128)
{
    m_postProcess.reserve(128);
    m_textBuffer.reserve(4096);
}

FASImportDocument::~FASImportDocument()
{
    // Handlers are still here only when EndElement did not finish with them. It sets each slot to
    // null as it takes the handler over, and deleting null does nothing.
    for (FASDocObject* handler : m_postProcess)
        delete handler;
    // A parse that stopped early leaves the entries of its open elements.
    FUAssert(!m_rootEnded || m_path.IsEmpty(), );
}

bool FASImportDocument::BeginElement(const char* name, const char** attributes)
{
    const char* version = FindAttribute(attributes, "version");
    // A root without a version counts as 1.4.1. The version is set before the name is checked, so
    // it is there even when the root is refused.
    m_document->SetVersion(FUVersion(version != nullptr ? version : "1.4.1"));
    if (std::strcmp(name, "COLLADA") != 0) {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::UNKNOWN_ELEMENT_PARSING, GetLineNumber(),
                       GetParserContext()->GetColumnNumber(), std::string("the root element is <") + name + ">, not <COLLADA>");
        return false;
    }
    return true;
}

bool FASImportDocument::ChildElement(const char* name, const char** attributes)
{
    if (std::strcmp(name, "asset") == 0) {
        PushChild(new FASAsset(*this, m_document->GetAsset()));
    } else if (std::strcmp(name, "extra") == 0) {
        // Only extras of type "libraries" hold further libraries; all others are kept as the
        // document's own extra.
        const char* type = FindAttribute(attributes, "type");
        if (type != nullptr && std::strcmp(type, "libraries") == 0)
            PushChild(new FASExtraLibraries(*this));
        else
            PushChild(new FASExtra(*this, m_document->GetExtra()));
    } else if (!CreateLibraryHandler(name, attributes)) {
        FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_ELEMENT, GetLineNumber());
    }
    return true;
}

// Pushes the handler for a library or for "scene" and returns true, or returns false without
// pushing anything, leaving the caller to deal with the unknown name. "library_nodes" and
// "library_visual_scenes" both fill the visual scene library.
bool FASImportDocument::CreateLibraryHandler(const char* name, const char** attributes)
{
    FCDocument* d = m_document;
    FASObject* handler = nullptr;
    if (std::strcmp(name, "library_animation_clips") == 0)
        handler = new FASLibrary<FCDAnimationClip, FASAnimationClip>(*this, d->GetAnimationClipLibrary());
    else if (std::strcmp(name, "library_animations") == 0)
        handler = new FASLibrary<FCDAnimation, FASAnimation>(*this, d->GetAnimationLibrary());
    else if (std::strcmp(name, "library_cameras") == 0)
        handler = new FASLibrary<FCDCamera, FASCamera>(*this, d->GetCameraLibrary());
    else if (std::strcmp(name, "library_controllers") == 0)
        handler = new FASLibrary<FCDController, FASController>(*this, d->GetControllerLibrary());
    else if (std::strcmp(name, "library_effects") == 0)
        handler = new FASLibrary<FCDEffect, FASEffect>(*this, d->GetEffectLibrary());
    else if (std::strcmp(name, "library_emitters") == 0)
        handler = new FASLibrary<FCDEmitter, FASEmitter>(*this, d->GetEmitterLibrary());
    else if (std::strcmp(name, "library_force_fields") == 0)
        handler = new FASLibrary<FCDForceField, FASForceField>(*this, d->GetForceFieldLibrary());
    else if (std::strcmp(name, "library_geometries") == 0)
        handler = new FASLibrary<FCDGeometry, FASGeometry>(*this, d->GetGeometryLibrary());
    else if (std::strcmp(name, "library_images") == 0)
        handler = new FASLibrary<FCDImage, FASImage>(*this, d->GetImageLibrary());
    else if (std::strcmp(name, "library_lights") == 0)
        handler = new FASLibrary<FCDLight, FASLight>(*this, d->GetLightLibrary());
    else if (std::strcmp(name, "library_materials") == 0)
        handler = new FASLibrary<FCDMaterial, FASMaterial>(*this, d->GetMaterialLibrary());
    else if (std::strcmp(name, "library_nodes") == 0 || std::strcmp(name, "library_visual_scenes") == 0)
        handler = new FASLibrary<FCDSceneNode, FASSceneNode>(*this, d->GetVisualSceneLibrary());
    else if (std::strcmp(name, "library_physics_materials") == 0)
        handler = new FASLibrary<FCDPhysicsMaterial, FASPhysicsMaterial>(*this, d->GetPhysicsMaterialLibrary());
    else if (std::strcmp(name, "library_physics_models") == 0)
        handler = new FASLibrary<FCDPhysicsModel, FASPhysicsModel>(*this, d->GetPhysicsModelLibrary());
    else if (std::strcmp(name, "library_physics_scenes") == 0)
        handler = new FASLibrary<FCDPhysicsScene, FASPhysicsScene>(*this, d->GetPhysicsSceneLibrary());
    else if (std::strcmp(name, "scene") == 0)
        handler = new FASScene(*this);
    if (handler == nullptr)
        return false;
    PushChild(handler);
    return true;
}

bool FASImportDocument::EndElement()
{
    m_rootEnded = true;
    // Linking waits for the end of the root, when all values, channels and drivers are recorded,
    // and comes before post-processing so that handlers find the curves in place.
    LinkAnimations();
    bool result = true;
    // Handlers may add more handlers while post-processing.
    for (size_t i = 0; i < m_postProcess.size(); ++i) {
        // The unique_ptr frees the handler at the end of the turn, and the emptied slot keeps the
        // destructor from deleting it again. The slot is taken by index because a handler added
        // during PostProcess can reallocate the vector.
        std::unique_ptr<FASDocObject> handler(m_postProcess[i]);
        m_postProcess[i] = nullptr;
        // The &= lets the remaining handlers run after one fails, while the failure still reaches
        // the result.
        result &= handler->PostProcess();
    }
    m_postProcess.clear();
    // Nodes are released only after the last handler has run. A tracked pointer that has become
    // null is passed over.
    for (FUTrackedPtr<FCDENode>& node : m_takenNodes)
        if (node != nullptr)
            FASEntity::ReleaseTakenNode(node.get());
    m_takenNodes.clear();
    return result;
}

// Queues a node for release at the end of EndElement. A node already queued is not added again, so
// it is released once however many readers took it.
void FASImportDocument::ReleaseAfterPostProcess(FCDENode* node)
{
    for (const FUTrackedPtr<FCDENode>& taken : m_takenNodes)
        if (taken.get() == node)
            return;
    m_takenNodes.emplace_back(node);
}

// Keeps each skin in the list at most once: asking for the state it already has changes nothing,
// so erasing a single entry is enough to clear it.
void FASImportDocument::SetSkinJointsBySubId(FCDSkinController* skin, bool bySubId)
{
    const bool recorded = AreSkinJointsBySubId(skin);
    if (bySubId && !recorded)
        m_skinsWithJointsBySubId.emplace_back(skin);
    else if (!bySubId && recorded)
        m_skinsWithJointsBySubId.erase(std::find(m_skinsWithJointsBySubId.begin(), m_skinsWithJointsBySubId.end(), skin));
}

bool FASImportDocument::AreSkinJointsBySubId(const FCDSkinController* skin) const
{
    return skin != nullptr &&
           std::find(m_skinsWithJointsBySubId.begin(), m_skinsWithJointsBySubId.end(), skin) != m_skinsWithJointsBySubId.end();
}

// Has to use the same checksum as AddChannelTarget and AddDriverTarget use on their pointers;
// otherwise LinkAnimations would find no match.
uint32_t FASImportDocument::GetTargetKey() const
{
    const std::string path = GetTargetPath();
    return FUCrc32::CRC32(path.data(), path.size());
}

// Splits a target at the first "(", "[" or "." after its last slash. "node/translate.X" gives
// "node/translate" and ".X", and "a.b/c(2)" gives "a.b/c" and "(2)", as the dot before the slash
// belongs to the path. Without such a character the whole target is the pointer and the qualifier
// is empty.
void FASImportDocument::SplitTarget(const std::string& target, std::string& pointer, std::string& qualifier)
{
    const size_t slash = target.find_last_of('/');
    const size_t split = target.find_first_of("([.", slash == std::string::npos ? 0 : slash + 1);
    pointer = target.substr(0, split);
    qualifier = split == std::string::npos ? std::string() : target.substr(split);
}

// Takes its key from the current path, so it has to be called while the value's element is still
// open. A value whose innermost element is unnamed can't be targeted and is not recorded.
void FASImportDocument::RegisterAnimated(FCDParameterAnimatable* value)
{
    if (!m_path.InnermostIsUnnamed())
        m_animated.emplace_back(GetTargetKey(), value);
}

// The records hold plain pointers, so a reader that swaps a value for another must call this
// before the old one goes away, or linking would use a dead pointer.
void FASImportDocument::ReplaceAnimated(FCDParameterAnimatable* oldValue, FCDParameterAnimatable* newValue)
{
    for (auto& entry : m_animated)
        if (entry.second == oldValue)
            entry.second = newValue;
}

void FASImportDocument::AddChannelTarget(FCDAnimationChannel* channel, const std::string& target)
{
    std::string pointer, qualifier;
    SplitTarget(target, pointer, qualifier);
    // Channels for the same path share a key: those for "n/t.X" and "n/t.Y" end up in one list and
    // differ by qualifier. The line is stored now because linking happens at the end of the file,
    // where the current line would no longer point to the channel.
    m_channels[FUCrc32::CRC32(pointer.data(), pointer.size())].push_back({qualifier, channel, GetLineNumber()});
}

void FASImportDocument::AddDriverTarget(FCDAnimationChannel* channel, const std::string& target)
{
    std::string pointer, qualifier;
    SplitTarget(target, pointer, qualifier);
    m_drivers[FUCrc32::CRC32(pointer.data(), pointer.size())].push_back({qualifier, channel, GetLineNumber()});
}

// Goes through the recorded values, not the channels. Values sharing a key are each offered every
// channel and driver of that key, and a target no value was recorded for is passed over silently.
void FASImportDocument::LinkAnimations()
{
    for (const auto& entry : m_animated) {
        const auto channels = m_channels.find(entry.first);
        if (channels != m_channels.end())
            for (const auto& target : channels->second)
                LinkChannel(entry.second, target);
        const auto drivers = m_drivers.find(entry.first);
        if (drivers != m_drivers.end())
            for (const auto& target : drivers->second)
                LinkDriver(entry.second, target.qualifier, target.channel);
    }
}

// Attaches a channel's curves to the components its qualifier selects. The cases are tried in
// order and the first that fits ends the search, so their order decides what an ambiguous
// qualifier means.
void FASImportDocument::LinkChannel(FCDParameterAnimatable* value, const ChannelTarget& target)
{
    const std::string& qualifier = target.qualifier;
    FCDAnimationChannel* channel = target.channel;
    if (auto* list = dynamic_cast<FCDParameterAnimatableFloatList*>(value)) {
        // For a list the index selects an element, and a qualifier that is no index means element
        // 0. "(3)" grows the list to at least four elements, and all of the channel's curves go to
        // element 3.
        const size_t index = size_t(std::max(ArrayIndexOf(qualifier), 0));
        list->EnsureSize(index + 1);
        for (size_t i = 0; i < channel->GetCurveCount(); ++i)
            list->GetOrCreateAnimated()->AddCurve(index, channel->GetCurve(i));
        return;
    }
    // Leaving here keeps a value from getting an animated object that has no curves.
    if (channel->GetCurveCount() == 0)
        return;
    const size_t components = value->GetComponentCount();
    FCDAnimated* animated = value->GetOrCreateAnimated();
    if (qualifier.empty()) {
        // Without a qualifier, curve i drives component i. The smaller count bounds the loop:
        // three curves on four components leave the last without one, and extra curves are
        // ignored.
        for (size_t i = 0; i < std::min(channel->GetCurveCount(), components); ++i)
            animated->AddCurve(i, channel->GetCurve(i));
        return;
    }
    // A qualifier names one component: of a wider sampler's curves only the
    // first can drive it.
    if (channel->GetCurveCount() > 1)
        FUError::Error(FUError::WARNING_LEVEL, FASCode::INCOMPATIBLE_STRIDE, target.line);
    FCDAnimationCurve* curve = channel->GetCurve(0);
    // This value stands for one element of an array, so its curve goes to component 0 and the
    // index only has to match. Another index is no error, because other values under the same key
    // are offered the channel too.
    if (value->GetArrayElement() != -1) {
        if (ArrayIndexOf(qualifier) == value->GetArrayElement())
            animated->AddCurve(0, curve);
        return;
    }
    // The value's own qualifiers come before indices and standard names, so they win when both
    // would fit.
    const int named = animated->FindQualifier(qualifier);
    if (named >= 0) {
        animated->AddCurve(size_t(named), curve);
        return;
    }
    const int32_t index = ArrayIndexOf(qualifier);
    if (index >= 0 && size_t(index) < components) {
        animated->AddCurve(size_t(index), curve);
        return;
    }
    // The last resort takes the standard letters by position, though the value doesn't name its
    // components that way, and warns of it. A letter past the value's last component doesn't
    // match: ".W" on a three-component value ends in the error below.
    for (size_t j = 0; j < std::min<size_t>(4, components); ++j) {
        if (qualifier == STANDARD_QUALIFIERS[0][j] || qualifier == STANDARD_QUALIFIERS[1][j]) {
            FUError::ErrorFormatted(FUError::WARNING_LEVEL, __FILE__, __LINE__,
                                    "Invalid qualifier for animation channel target: %s. Using non-standard match.",
                                    qualifier.c_str());
            animated->AddCurve(j, curve);
            return;
        }
    }
    FUError::ErrorFormatted(FUError::ERROR_LEVEL, __FILE__, __LINE__, "Invalid qualifier for animation channel target: %s",
                            qualifier.c_str());
}

// Makes one component of the value the driver of all the channel's curves. Only an index within
// the component count will do, such as "(1)" or "[1]"; an empty qualifier or a letter is ignored
// without a message.
void FASImportDocument::LinkDriver(FCDParameterAnimatable* value, const std::string& qualifier, FCDAnimationChannel* channel)
{
    const int32_t index = ArrayIndexOf(qualifier);
    if (index < 0 || size_t(index) >= value->GetComponentCount())
        return;
    for (size_t i = 0; i < channel->GetCurveCount(); ++i)
        channel->GetCurve(i)->SetDriver(value->GetOrCreateAnimated(), index);
}
