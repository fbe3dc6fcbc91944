#pragma once

#include "fcdlight.h"
#include "icio.h"
#include "tdocumententity.h"

#include <memory>

// One light of the document's light library. Value operations need the kit
// light bound by Create or Attach; unbound, setters give CIO_E_FAILED and
// getters zero.
class TLight : public TDocumentEntity<ICioLight, FCDLight, CioQueryTable::Class::Light, ICioLight, ICioDom> {
public:
    // document: not counted; without one the name is dropped.
    TLight(const char* name, ICioDocument* document);
    ~TLight() override;

    // Type exactly, the values nearly, the id byte for byte.
    bool IsEqual(ICioDom* other) override;
    // Adds the kit light under a unique id made from the name; it gets no COLLADA name.
    unsigned long Create() override;
    // Binds a loaded kit light and reads its type.
    unsigned long Attach(void* native) override;

    // The recorded type gives CIO_OK at once, even unbound; a type outside 1 .. 4 CIO_E_NULL_POINTER.
    unsigned long SetLightType(int type) override;
    unsigned long SetColor(float r, float g, float b) override;
    unsigned long SetConstantAttenuation(float value) override;
    unsigned long SetLinearAttenuation(float value) override;
    unsigned long SetQuadraticAttenuation(float value) override;
    unsigned long SetFalloffAngle(float degrees) override;
    unsigned long SetFalloffExponent(float value) override;
    int GetLightType() override;
    void GetColor(float* r, float* g, float* b) override;
    float GetConstantAttenuation() override;
    float GetLinearAttenuation() override;
    float GetQuadraticAttenuation() override;
    float GetFalloffAngle() override;
    float GetFalloffExponent() override;

private:
    struct Record;
    std::unique_ptr<Record> m_record;
};
