#pragma once

#include <string>

#include "fcdenode.h"
#include "fcollada_export.h"
#include "fuobjectcontainer.h"

class FCDEType;

// A technique of an extra type: a node tree under one profile, or, once an
// extra-technique plug-in has taken it, that plug-in's object.
class FCOLLADA_EXPORT FCDETechnique : public FCDENode {
    FU_DECLARE_OBJECT_TYPE(FCDETechnique)
public:
    FCDETechnique(FCDocument* document, FCDEType* parent, const std::string& profile);

    FCDEType* GetType() const { return m_type; }
    const std::string& GetProfile() const { return m_profile; }
    // The object that owns the extra this technique is part of.
    FUObject* GetExtraOwner() const;

    FUTrackable* GetPluginObject() const { return m_pluginObject.at(0); }
    // Takes ownership; the previous plug-in object is released.
    void SetPluginObject(FUTrackable* object);

private:
    FCDEType* m_type;
    std::string m_profile;
    FUObjectContainer<FUTrackable> m_pluginObject;
};
