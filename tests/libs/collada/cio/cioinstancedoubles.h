#pragma once

// Stand-ins that instances need: a node over a kit scene node, and a
// document that finds lights, cameras and nodes registered with it by
// COLLADA id before its own.
#include <cstring>
#include <map>
#include <string>

#include "ciotestpropertyholder.h"
#include "fcdscenenode.h"
#include "icio.h"
#include "tdocument.h"
#include "trefcounteditem.h"

// A node over a kit scene node (null: a node without kit object), equal to
// nodes with its COLLADA id.
class InstanceNodeDouble : public CioTestNode {
public:
    InstanceNodeDouble(FCDSceneNode* node, ICioDocument* document) : CioTestNode(node ? node->GetDaeId().c_str() : "", document)
    {
        SetKitObject(node);
    }

    ICioNode* nodePart() { return this; }
};

// A document that finds lights, cameras and nodes registered with it by id,
// then lights and cameras of its own.
class InstanceDocumentDouble : public TDocument {
public:
    std::map<std::string, ICioLight*> lights;
    std::map<std::string, ICioCamera*> cameras;
    std::map<std::string, ICioNode*> nodes;

    ICioLight* FindLight(const char* id) override
    {
        ICioLight* light = found(lights, id);
        return light ? light : TDocument::FindLight(id);
    }
    ICioCamera* FindCamera(const char* id) override
    {
        ICioCamera* camera = found(cameras, id);
        return camera ? camera : TDocument::FindCamera(id);
    }
    ICioNode* FindNode(const char* id) override { return found(nodes, id); }

private:
    template <class T> static T* found(const std::map<std::string, T*>& objects, const char* id)
    {
        const auto match = id ? objects.find(id) : objects.end();
        return match == objects.end() ? nullptr : match->second;
    }
};
