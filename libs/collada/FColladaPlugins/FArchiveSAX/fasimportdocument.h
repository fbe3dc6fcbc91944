#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "OxaCollada_export.h"
#include "fasobject.h"
#include "fastargetpath.h"
#include "futrackedptr.h"

class FASDocObject;
class FCDAnimationChannel;
class FCDENode;
class FCDocument;
class FCDParameterAnimatable;
class FCDSkinController;

// The root import handler: it stands for the COLLADA element, hands the
// libraries, the scene, the asset and the extras to their handlers, and
// keeps what all handlers of one import share: the target path of ids and
// sids, the animated values by target key, the channel and driver targets,
// the post-process list and the shared text buffer. At the root's end it
// links every channel to the value it animates, then runs the post-process
// list.
class OXACOLLADA_EXPORT FASImportDocument : public FASObject {
public:
    // A channel or driver target: its qualifier, the channel and the line
    // it was read at (for reports made when the channels are linked).
    struct ChannelTarget {
        std::string qualifier;
        FCDAnimationChannel* channel;
        uint32_t line;
    };
    using TargetList = std::vector<ChannelTarget>;

    explicit FASImportDocument(FCDocument* document);
    // Handlers still waiting for their post-processing (the parse stopped
    // before the root's end) are deleted unrun.
    ~FASImportDocument() override;

    bool DeleteOnPop() override { return false; }
    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;

    FCDocument* GetDocument() const { return m_document; }

    void PushId(const char* id) { m_path.PushId(id != nullptr ? id : ""); }
    void PushSid(const char* sid) { m_path.PushSid(sid != nullptr ? sid : ""); }
    void PopId() { m_path.PopId(); }
    void PopSid() { m_path.PopSid(); }
    // From the nearest non-empty id up to the top, non-empty entries joined by "/".
    std::string GetTargetPath() const { return m_path.ToString(); }
    uint32_t GetTargetKey() const;
    // A target's pointer part (before the first "(", "[" or "." after its
    // last "/") and its qualifier (the rest).
    static void SplitTarget(const std::string& target, std::string& pointer, std::string& qualifier);

    // Values can be targeted only inside an element with an id or sid.
    void RegisterAnimated(FCDParameterAnimatable* value);
    void ReplaceAnimated(FCDParameterAnimatable* oldValue, FCDParameterAnimatable* newValue);
    void AddChannelTarget(FCDAnimationChannel* channel, const std::string& target);
    void AddDriverTarget(FCDAnimationChannel* channel, const std::string& target);

    // Pushes the handler of a library element or of "scene"; false (nothing
    // pushed) for any other name.
    bool CreateLibraryHandler(const char* name, const char** attributes);

    // The handler's PostProcess runs after the root element; then it is deleted.
    void AddPostProcess(FASDocObject* handler) { m_postProcess.push_back(handler); }
    // An extra node that post-processing took: it goes once every handler
    // has run, as several handlers may take the same node.
    void ReleaseAfterPostProcess(FCDENode* node);
    // Whether a skin's joints name node sub-ids (they came as names) rather than ids.
    // A released skin drops out of the record, so a later skin made at its
    // address does not inherit its naming.
    void SetSkinJointsBySubId(FCDSkinController* skin, bool bySubId);
    bool AreSkinJointsBySubId(const FCDSkinController* skin) const;
    // The text of the primitive element being read.
    std::string& GetTextBuffer() { return m_textBuffer; }

private:
    void LinkAnimations();
    void LinkChannel(FCDParameterAnimatable* value, const ChannelTarget& target);
    void LinkDriver(FCDParameterAnimatable* value, const std::string& qualifier, FCDAnimationChannel* channel);

    FCDocument* m_document;
    std::vector<FASDocObject*> m_postProcess;
    FASTargetPath m_path;
    std::vector<std::pair<uint32_t, FCDParameterAnimatable*>> m_animated;
    std::map<uint32_t, TargetList> m_channels;
    std::map<uint32_t, TargetList> m_drivers;
    std::vector<FUTrackedPtr<FCDSkinController>> m_skinsWithJointsBySubId;
    std::string m_textBuffer;
    std::vector<FUTrackedPtr<FCDENode>> m_takenNodes;
    bool m_rootEnded = false;
};
