#pragma once

#include <string>

#include "fcdenode.h"
#include "icio.h"
#include "tboundmaterials.h"

// What geometry and morph instances share beyond their bound materials:
// either can be held by a Poser rig as an alternate, written to the rig's
// extra element as an element of its own with the instance's name, the url of
// its entity and its bindings, and read back from one.
template <class Interface, class Entity, class KitInstance, FCDEntity::Type Kind>
class TAlternateInstance : public TBoundMaterials<Interface, Entity, KitInstance, Kind> {
    using Base = TBoundMaterials<Interface, Entity, KitInstance, Kind>;

public:
    using Find = Entity* (ICioDocument::*)(const char*);

    // find: the document's lookup of the entity by id; element: the extra
    // element's name; required: whether a loaded kit instance binds only to an
    // entity the document knows.
    TAlternateInstance(ICioDom* owner, typename Base::Get get, const char* name, Find find, const char* element, bool required)
        : Base(owner, get, name), m_find(find), m_element(element), m_required(required)
    {
    }

    unsigned long Attach(void* native) override { return this->attachKit(native, m_find, m_required); }
    // Finds the entity and materials named in a read extra element.
    unsigned long Resolve() override { return this->resolveRead(m_url, m_find); }
    unsigned long ReadExtra(FCDENode* node) override { return this->readElement(node, m_element, m_name, m_url); }
    const char* GetName() override { return m_name.c_str(); }

protected:
    // Adds the element under the parent (not null) with the name, the url and
    // the bindings with their UV target.
    unsigned long writeElement(FCDENode* parent, const std::string& url, const std::string& uvTarget)
    {
        FCDENode* element = parent->AddChildNode(m_element);
        // COLLADA names must not be empty: an unnamed instance writes none, which reads back as empty.
        if (!m_name.empty())
            element->AddAttribute("name", m_name);
        element->AddAttribute("url", url);
        this->m_bindings.Write(element, uvTarget);
        return CIO_OK;
    }

    std::string m_name;

private:
    std::string m_url;
    Find m_find;
    const char* m_element;
    bool m_required;
};
