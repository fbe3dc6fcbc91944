#pragma once

#include "tkitwrapper.h"

// An entity of a document (a scene, a library entry, a node): it wraps one
// kit entity, whose id is the entity's, and knows its document.
template <class Base, class Kit, CioQueryTable::Class Row, class... Parts>
class TDocumentEntity : public TKitWrapper<Base, Kit, Row, Parts...> {
public:
    // document: not counted.
    explicit TDocumentEntity(ICioDocument* document) : m_document(document) {}

    ICioDocument* GetDocument() override { return m_document; }
    // Null while no kit entity is bound.
    const char* GetId() override { return this->m_kit ? this->m_kit->GetDaeId().c_str() : nullptr; }

protected:
    ICioDocument* m_document;
};
