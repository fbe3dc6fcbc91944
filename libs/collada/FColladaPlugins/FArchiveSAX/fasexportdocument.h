#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "OxaCollada_export.h"
#include "fastargetpath.h"
#include "faswobject.h"

class FCDAnimated;
class FCDAnimationChannel;
class FCDENode;
class FCDocument;
class FCDParameterAnimatable;
template <class T> class FCDLibrary;

// The root writer object of one export: the declaration, the COLLADA root,
// the asset, the libraries in an order that registers every animated value
// before the animations are written, the scene and the extras. It keeps the
// target path of ids and sids around the current position, the registry of
// which value each animation channel drives, and the extra nodes added for
// the export, which it removes again when it dies.
class OXACOLLADA_EXPORT FASExportDocument : public FASWObject {
public:
    struct ChannelTarget {
        std::string target;
        FCDAnimated* animated = nullptr;
    };

    explicit FASExportDocument(FCDocument* document);
    ~FASExportDocument() override;

    void Write() override;

    FCDocument* GetDocument() const { return m_document; }

    void PushId(const std::string& id) { m_path.PushId(id); }
    void PushSid(const std::string& sid) { m_path.PushSid(sid); }
    void PopId() { m_path.PopId(); }
    void PopSid() { m_path.PopSid(); }
    size_t GetTargetPathDepth() const { return m_path.Depth(); }
    // From the nearest non-empty id up to the top, non-empty entries joined by "/".
    std::string GetTargetPath() const { return m_path.ToString(); }

    // Registers every channel that drives the value under the current path
    // (the sid, when given, is written on the open element and used for the
    // path); the first registration of a channel wins.
    void RegisterAnimated(FCDParameterAnimatable* value, const char* sid = nullptr);
    // Null when no written value is driven by the channel.
    const ChannelTarget* FindChannelTarget(const FCDAnimationChannel* channel) const;
    size_t GetChannelTargetCount() const { return m_channels.size(); }

    // An extra node added for the export only; removed when this object dies.
    void AddTemporaryNode(FCDENode* node) { m_temporaryNodes.push_back(node); }

    void AddRawText(const char* text);

private:
    template <class T> void WriteLibrary(FCDLibrary<T>* library, const char* element, const char* entityElement);
    void CleanSubIds();
    void WriteLibraries();
    void WriteSilentPass();
    void WriteScene();
    void WriteEmitterExtra();

    FCDocument* m_document;
    FASTargetPath m_path;
    std::map<const FCDAnimationChannel*, ChannelTarget> m_channels;
    std::vector<FCDENode*> m_temporaryNodes;
};
