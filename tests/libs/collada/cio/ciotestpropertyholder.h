/*
 * Provides nodes and materials that work only as property holders, so properties and custom
 * settings can be tested by themselves. CioTestHolderDocument makes the doubles, owns them and
 * finds them by id, while each double points back to the document without owning it. Properties
 * enter a holder in two ways: CreateProperty makes one that knows its holder from the start, and
 * AdoptReadProperty takes one that does not. After adopting, ResolveProperties must run so that
 * those properties get their holder and can resolve what they refer to.
 */
#pragma once

// Stand-ins for the scene node and the material while they are not part of
// the library: a property holder with an id, its properties and custom
// settings, and a document that finds them (and the kit objects a real
// document holds) by id.

#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "cioquerytable.h"
#include "fuobject.h"
#include "icio.h"
#include "tcustomsettings.h"
#include "tdocument.h"
#include "tproperty.h"
#include "trefcounteditem.h"

template <class Interface> class CioTestPropertyHolder : public Interface, public TRefCountedItem {
public:
    // The id is copied; the document is a bare pointer, since a counted one would make a cycle
    // with the document that owns the holder.
    CioTestPropertyHolder(const char* id, ICioDocument* document) : m_id(id), m_document(document) {}

    void* QueryInterface(const char* name, void** out) override
    {
        // One template serves both doubles, so the interface type decides which class the query
        // table answers for.
        const bool node = std::is_same<Interface, ICioNode>::value;
        // The object has several base classes, whose addresses may differ. The casts pick the
        // right one here, because a caller that gets a void pointer cannot adjust it later.
        return CioQueryTable::Answer(
            node ? CioQueryTable::Class::Node : CioQueryTable::Class::Material, name, out,
            {static_cast<Interface*>(this), static_cast<ICioDom*>(this), static_cast<ICioPropertyHolder*>(this)});
    }
    void AddRef() override { TRefCountedItem::AddRef(); }
    int Release() override { return TRefCountedItem::Release(); }

    bool IsEqual(ICioDom* other) override
    {
        // Must start as null: a double such as CioTestCounted answers a query with whatever the
        // slot holds, and null makes the comparison false.
        void* part = nullptr;
        auto* holder = other ? static_cast<ICioPropertyHolder*>(other->QueryInterface("ICioPropertyHolder", &part)) : nullptr;
        // Equality rests on the id alone; properties, settings and document are not compared.
        return holder && m_id == holder->GetId();
    }
    void* GetNativeObject() override { return m_kitObject; }
    unsigned long Create() override { return CIO_OK; }
    unsigned long Attach(void*) override { return CIO_OK; }
    ICioDocument* GetDocument() override { return m_document; }

    const char* GetId() override { return m_id.c_str(); }
    // The name is the id, and SetName succeeds without changing it.
    const char* GetName() override { return m_id.c_str(); }
    unsigned long SetName(const char*) override { return CIO_OK; }
    // Needs a slot and a name that are not null. The slot is cleared first, so it holds null when
    // the name is already taken: a second "mass" finds index 0 and is refused.
    unsigned long CreateProperty(const char* name, ICioProperty** out) override
    {
        *out = nullptr;
        if (FindProperty(name) >= 0)
            return CIO_E_NULL_POINTER;
        // The local smart pointer holds the property until the list below has it too.
        CioSmartPtr<ICioProperty> property = new TProperty(name, this);
        // The caller gets the property before Create runs and before it joins the list.
        CioHandOut(out, property.Get());
        property->Create();
        m_properties.push_back(property);
        return CIO_OK;
    }
    int GetPropertyCount() override { return int(m_properties.size()); }
    ICioProperty* GetProperty(int index) override
    {
        // A negative or too large index gives null, unlike the throwing at() of the other doubles.
        return index >= 0 && index < GetPropertyCount() ? m_properties[size_t(index)].Get() : nullptr;
    }
    int FindProperty(const char* name) override
    {
        // Exact, case-sensitive comparison in the order of adding; with adopted duplicates the
        // first one is found.
        for (size_t i = 0; i < m_properties.size(); ++i) {
            if (std::strcmp(m_properties[i]->GetName(), name) == 0)
                return int(i);
        }
        return -1;
    }
    ICioCustomSettings* GetCustomSettings() override
    {
        // Made on the first request and kept, so later calls give the same settings object.
        if (!m_settings)
            m_settings = new TCustomSettings(this);
        return m_settings.Get();
    }

    // The kit object whose id files name the holder by.
    void SetKitObject(FUObject* object) { m_kitObject = object; }

    // A property read from a file joins the holder without it, as the
    // holder's extra reading does; Resolve hands it the holder.
    void AdoptReadProperty(ICioProperty* property) { m_properties.push_back(property); }
    void ResolveProperties()
    {
        // Goes over created and adopted properties alike; a created one is simply given the same
        // holder again.
        for (auto& property : m_properties) {
            // Comes before Resolve because an adopted property has no holder until now.
            property->SetHolder(this);
            property->Resolve();
        }
    }

private:
    std::string m_id;
    ICioDocument* m_document;
    // Null until SetKitObject is called; the holder does not delete it.
    FUObject* m_kitObject = nullptr;
    // The order of adding is the index that GetProperty and FindProperty use.
    std::vector<CioSmartPtr<ICioProperty>> m_properties;
    CioSmartPtr<TCustomSettings> m_settings;
};

// The node's own operations answer as for a node without hierarchy,
// transforms or instances: only its property holder part is used here.
class CioTestNode : public CioTestPropertyHolder<ICioNode> {
public:
    using CioTestPropertyHolder<ICioNode>::CioTestPropertyHolder;

    // The operations that would build or change the node fail instead of doing nothing quietly, so
    // code that needs a real node notices at once. The slots of the Create calls are not written.
    unsigned long SetJoint(int) override { return CIO_E_FAILED; }
    unsigned long CreateChild(const char*, ICioNode**) override { return CIO_E_FAILED; }
    unsigned long CreateGeometryInstance(ICioGeometryInstance**) override { return CIO_E_FAILED; }
    unsigned long CreateMorphInstance(ICioMorphInstance**) override { return CIO_E_FAILED; }
    unsigned long CreateSkinInstance(ICioSkinInstance**) override { return CIO_E_FAILED; }
    unsigned long CreateLightInstance(ICioLightInstance**) override { return CIO_E_FAILED; }
    unsigned long CreateCameraInstance(ICioCameraInstance**) override { return CIO_E_FAILED; }
    unsigned long GetOrCreatePoserRig(ICioPoserRig**) override { return CIO_E_FAILED; }
    unsigned long AddTranslation(float, float, float) override { return CIO_E_FAILED; }
    unsigned long AddScale(float, float, float) override { return CIO_E_FAILED; }
    unsigned long AddRotation(float, float, float, int) override { return CIO_E_FAILED; }
    unsigned long SetRotationOrder(int) override { return CIO_E_FAILED; }
    ICioTransform* AddTransform(int) override { return nullptr; }
    unsigned long SetSubId(const char*) override { return CIO_E_FAILED; }
    const char* GetSubId() override { return nullptr; }
    bool IsJoint() override { return false; }
    ICioNode* GetParent() override { return nullptr; }
    int GetChildCount() override { return 0; }
    ICioNode* GetChild(int) override { return nullptr; }
    ICioNode* FindChild(const char*, bool) override { return nullptr; }
    ICioScene* GetScene() override { return nullptr; }
    int GetTransformCount() override { return 0; }
    ICioTransform* GetTransform(int) override { return nullptr; }
    // The matrix is left unwritten; callers must look at the result before reading it.
    unsigned long GetLocalMatrix(float*) override { return CIO_E_FAILED; }
    unsigned long GetWorldMatrix(float*) override { return CIO_E_FAILED; }
    int GetRotationOrder() override { return 0; }
    bool IsDeformerZone() override { return false; }
    bool IsDeformerBase() override { return false; }
    bool IsDeformer() override { return false; }
    ICioNode* GetDeformerZoneNode() override { return nullptr; }
    ICioNode* GetDeformerBaseNode() override { return nullptr; }
    unsigned long SetDeformerZone() override { return CIO_E_FAILED; }
    unsigned long SetDeformerBase() override { return CIO_E_FAILED; }
    unsigned long SetDeformer(ICioNode*, ICioNode*) override { return CIO_E_FAILED; }
    ICioGeometryInstance* GetGeometryInstance() override { return nullptr; }
    ICioSkinInstance* GetSkinInstance() override { return nullptr; }
    ICioMorphInstance* GetMorphInstance() override { return nullptr; }
    ICioLightInstance* GetLightInstance() override { return nullptr; }
    ICioCameraInstance* GetCameraInstance() override { return nullptr; }
    ICioNodeInstance* GetNodeInstance() override { return nullptr; }
    ICioPoserRig* GetPoserRig() override { return nullptr; }
    int GetDeformerZonePairCount() override { return 0; }
    unsigned long GetDeformerZonePair(int, float*, float*) override { return CIO_E_FAILED; }
    unsigned long AddDeformerZonePair(float, float) override { return CIO_E_FAILED; }
    // Does nothing: the node stays in the document's list and can still be found.
    void Delete() override {}
    bool RemoveChild(ICioNode**) override { return false; }
    bool MoveTo(ICioNode**) override { return false; }
    bool AddChild(ICioNode**) override { return false; }
};

// A material that is only a property holder: no colours, transparency or textures.
class CioTestMaterial : public CioTestPropertyHolder<ICioMaterial> {
public:
    using CioTestPropertyHolder<ICioMaterial>::CioTestPropertyHolder;

    // As with the node, each setter reports failure, and the getters below do not depend on what
    // was passed.
    unsigned long SetDiffuseColor(float, float, float) override { return CIO_E_FAILED; }
    unsigned long SetDiffuseTexture(ICioImage*) override { return CIO_E_FAILED; }
    unsigned long SetTransparency(float) override { return CIO_E_FAILED; }
    unsigned long SetTransparencyTexture(ICioImage*) override { return CIO_E_FAILED; }
    unsigned long SetAmbientColor(float, float, float) override { return CIO_E_FAILED; }
    unsigned long SetAmbientTexture(ICioImage*) override { return CIO_E_FAILED; }
    unsigned long SetReflectiveColor(float, float, float) override { return CIO_E_FAILED; }
    unsigned long SetReflectiveTexture(ICioImage*) override { return CIO_E_FAILED; }
    // Writes none of the three values, so a caller sees whatever it had put there before the call.
    void GetDiffuseColor(float*, float*, float*) override {}
    ICioImage* GetDiffuseTexture() override { return nullptr; }
    float GetTransparency() override { return 0; }
    ICioImage* GetTransparencyTexture() override { return nullptr; }
    void GetAmbientColor(float*, float*, float*) override {}
    ICioImage* GetAmbientTexture() override { return nullptr; }
    void GetReflectiveColor(float*, float*, float*) override {}
    ICioImage* GetReflectiveTexture() override { return nullptr; }
    void GetSpecularColor(float*, float*, float*) override {}
    float GetSpecularLevel() override { return 0; }
    float GetShininess() override { return 0; }
};

// A new kit document whose nodes and materials are the doubles added to it.
class CioTestHolderDocument : public TDocument {
public:
    // Starts the document at construction, so a test can add holders straight away.
    CioTestHolderDocument() { NewDocument(nullptr); }

    // The result is borrowed: the document's list keeps the node alive, and the caller needs no
    // Release of its own. Ids are not checked for duplicates.
    CioTestNode* AddNode(const char* id)
    {
        m_nodes.push_back(new CioTestNode(id, this));
        return m_nodes.back().Get();
    }
    CioTestMaterial* AddMaterial(const char* id)
    {
        m_materials.push_back(new CioTestMaterial(id, this));
        return m_materials.back().Get();
    }

    // Searches the added doubles only, so a node that exists just in the kit document is not
    // found.
    ICioNode* FindNode(const char* id) override { return findHolder(m_nodes, id); }
    ICioMaterial* FindMaterial(const char* id) override { return findHolder(m_materials, id); }

private:
    // Shared by nodes and materials, whose lists are separate, so one id may name one of each. If
    // an id was added twice to a list, the first holder wins.
    template <class Holder> static Holder* findHolder(const std::vector<CioSmartPtr<Holder>>& holders, const char* id)
    {
        for (const auto& holder : holders) {
            // The null test comes first because strcmp must not be given null; a null id therefore
            // matches nothing.
            if (id && std::strcmp(holder->GetId(), id) == 0)
                return holder.Get();
        }
        return nullptr;
    }

    // The holders' references end with the document. A test that keeps one longer must not call
    // its GetDocument, which would give a pointer to a destroyed document.
    std::vector<CioSmartPtr<CioTestNode>> m_nodes;
    std::vector<CioSmartPtr<CioTestMaterial>> m_materials;
};
