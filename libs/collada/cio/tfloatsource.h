#pragma once

#include "fcdgeometrymesh.h"
#include "fcdgeometrysource.h"
#include "futrackedptr.h"
#include "icio.h"
#include "tcountedobject.h"

#include <algorithm>
#include <string>
#include <vector>

// What the two- and three-component sources share: a view of one kit source
// of a mesh with Stride floats per element. Unbound until Create or Attach.
template <class Interface, int Stride, CioQueryTable::Class Row>
class TFloatSource : public TCountedObject<Interface, Row, Interface, ICioDom> {
public:
    bool IsEqual(ICioDom* other) override
    {
        void* part = nullptr;
        auto* source = other ? static_cast<Interface*>(other->QueryInterface(m_interfaceName, &part)) : nullptr;
        if (!source || source->GetCount() != GetCount())
            return false;
        const float* mine = GetData();
        const float* theirs = source->GetData();
        for (int i = 0; i < GetCount() * Stride; ++i) {
            if (!CioNearlyEqual(mine[i], theirs[i]))
                return false;
        }
        return true;
    }
    void* GetNativeObject() override { return m_bound.get(); }
    unsigned long Create() override
    {
        if (!m_mesh)
            return CIO_E_FAILED;
        const auto semantic = FUDaeGeometryInput::Semantic(m_semantic);
        FCDGeometrySource* made = m_semantic == 0 ? m_mesh->AddVertexSource(semantic) : m_mesh->AddSource(semantic);
        if (!made)
            return CIO_E_FAILED;
        made->SetDaeId(m_id + "-array");
        made->SetStride(Stride);
        m_bound = made;
        return CIO_OK;
    }
    unsigned long Attach(void* native) override
    {
        m_bound = FUDynamicCast<FCDGeometrySource>(static_cast<FUObject*>(native));
        return m_bound ? CIO_OK : CIO_E_FAILED;
    }
    ICioDocument* GetDocument() override { return m_owner ? m_owner->GetDocument() : nullptr; }

    const char* GetName() override { return m_id.c_str(); }
    int GetType() override { return 1; }
    int GetStride() override { return Stride; }

    unsigned long SetData(int count, const float* values) override
    {
        if (!m_bound)
            return CIO_E_FAILED;
        if (count > 0 && !values)
            return CIO_E_NULL_POINTER;
        m_bound->SetData(count > 0 ? std::vector<float>(values, values + size_t(count) * Stride) : std::vector<float>(), Stride);
        return CIO_OK;
    }
    // A read source may declare fewer components per value than this view
    // reads: only values whose Stride components are all stored count.
    int GetCount() override { return m_bound ? int(std::min(m_bound->GetValueCount(), m_bound->GetData().size() / Stride)) : 0; }
    const float* GetData() override { return m_bound && !m_bound->GetData().empty() ? m_bound->GetData().data() : nullptr; }

protected:
    TFloatSource(const char* interfaceName, const char* id, ICioDom* owner, FCDGeometryMesh* mesh, int semantic)
        : m_interfaceName(interfaceName), m_owner(owner), m_mesh(mesh), m_id(id ? id : ""), m_semantic(semantic)
    {
    }

    // Appends one element; its index, or -1 when unbound.
    int Append(const float (&element)[Stride])
    {
        if (!m_bound)
            return -1;
        const int index = GetCount();
        std::vector<float>& data = m_bound->GetData();
        data.resize(size_t(index) * Stride); // drops a partial trailing element
        data.insert(data.end(), element, element + Stride);
        return index;
    }
    // Writes the components of an element in range; nothing otherwise.
    void Read(int index, float* const (&out)[Stride])
    {
        if (index < 0 || index >= GetCount())
            return;
        for (int i = 0; i < Stride; ++i) {
            if (out[i])
                *out[i] = m_bound->GetData()[size_t(index) * Stride + i];
        }
    }

private:
    const char* m_interfaceName;

    ICioDom* m_owner;
    FCDGeometryMesh* m_mesh;
    std::string m_id;
    FUTrackedPtr<FCDGeometrySource> m_bound;
    int m_semantic;
};
