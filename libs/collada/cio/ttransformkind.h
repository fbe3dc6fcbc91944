#pragma once

#include "cioquerytable.h"
#include "fcdtransform.h"
#include "fmvector3.h"
#include "fuobject.h"
#include "ttransform.h"

// Writes the three components where the caller asked for them; zeros without a value.
void CioWriteTransformVector(const FMVector3* value, float* x, float* y, float* z);

// What the four transform views share: the kind's interface as a second
// part beside TTransform's, one count for both, and the kit transform typed
// (null when the kit transform given is of another kind).
template <class Interface, class KitTransform, CioQueryTable::Class Row, int Kind>
class TTransformKind : public TTransform, public Interface {
public:
    explicit TTransformKind(FCDTransform* transform)
        : TTransform(transform), m_typed(FUDynamicCast<KitTransform>(static_cast<FUObject*>(transform)))
    {
    }

    // The kind's name answers the kind's part; "ICioTransform" and "ICioUnknown" the base part.
    void* QueryInterface(const char* name, void** out) override
    {
        auto* base = static_cast<ICioTransform*>(static_cast<TTransform*>(this));
        return CioQueryTable::Answer(Row, name, out, {static_cast<Interface*>(this), base, base});
    }
    void AddRef() override { TRefCountedItem::AddRef(); }
    int Release() override { return TRefCountedItem::Release(); }
    int GetKind() override { return Kind; }
    ICioAnimatedParameter* GetAnimatedParameter() override { return animatedParameter(); }

protected:
    // Null when the kit transform is gone or of another kind.
    KitTransform* typed() const { return kitTransform() ? m_typed : nullptr; }

    // For the kinds whose value is one vector (translation, scale): the value
    // where the caller asked for it, zeros without the kit transform; and set.
    void getVector(float* x, float* y, float* z) const
    {
        KitTransform* transform = typed();
        CioWriteTransformVector(transform ? &transform->GetValue().Get() : nullptr, x, y, z);
    }
    void setVector(float x, float y, float z)
    {
        if (KitTransform* transform = typed())
            transform->GetValue().Set(FMVector3(x, y, z));
    }

private:
    KitTransform* m_typed;
};
