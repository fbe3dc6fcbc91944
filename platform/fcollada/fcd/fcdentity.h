#pragma once

#include <string>

#include "fcdobjectwithid.h"
#include "fcollada_export.h"
#include "fuobjectcontainer.h"

class FCDAsset;
class FCDExtra;

// An entity of a document library: id, name, note, an asset on demand and
// an extra.
class FCOLLADA_EXPORT FCDEntity : public FCDObjectWithId {
    FU_DECLARE_OBJECT_TYPE(FCDEntity)
public:
    // The entity kinds; instances of each kind have their own element name.
    enum Type {
        ENTITY = 0,
        ANIMATION,
        ANIMATION_CLIP,
        CAMERA,
        LIGHT,
        IMAGE,
        MATERIAL,
        EFFECT,
        GEOMETRY,
        CONTROLLER,
        SCENE_NODE,
        SCENE_NODE_LOD,
        PHYSICS_RIGID_CONSTRAINT,
        PHYSICS_MATERIAL,
        PHYSICS_RIGID_BODY,
        PHYSICS_MODEL,
        PHYSICS_SCENE,
        FORCE_FIELD,
        EMITTER
    };

    explicit FCDEntity(FCDocument* document);
    ~FCDEntity() override;

    virtual Type GetType() const { return ENTITY; }

    const std::string& GetName() const { return m_name; }
    // Sets the cleaned name (CleanName).
    void SetName(const std::string& name);
    const std::string& GetNote() const { return m_note; }
    void SetNote(const std::string& note) { SetField(m_note, note); }
    bool HasNote() const { return !m_note.empty(); }

    // Null until made by GetOrCreateAsset.
    FCDAsset* GetAsset() const { return m_asset.at(0); }
    FCDAsset* GetOrCreateAsset();
    FCDExtra* GetExtra() const { return m_extra; }

    // Characters that may not stand in an XML name become "_", and so does a
    // first character that may not start one; bytes of UTF-8 sequences are
    // kept; only the first 512 characters are kept.
    static std::string CleanName(const std::string& name);

private:
    std::string m_name;
    std::string m_note;
    FUObjectContainer<FCDAsset> m_asset;
    FCDExtra* m_extra;
};
