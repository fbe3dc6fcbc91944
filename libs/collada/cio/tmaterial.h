#pragma once

#include "fcdmaterial.h"
#include "icio.h"
#include "tdocumententity.h"
#include "tpropertyholderof.h"

#include <memory>

class FCDEffectStandard;
class TPropertyHolderContent;

// One material of the document with an effect of its own, whose COMMON
// profile carries a Lambert shader, four colour channels with at most one
// texture each and a transparency; its named properties and custom settings
// live in its "OXA" extra. Colour, transparency and texture operations need
// the kit material bound by Create or Attach; unbound, setters give
// CIO_E_FAILED and getters zero or null.
class TMaterial : public TDocumentEntity<TPropertyHolderOf<ICioMaterial>, FCDMaterial, CioQueryTable::Class::Material,
                                         ICioMaterial, ICioDom, ICioPropertyHolder> {
public:
    // document: not counted.
    TMaterial(const char* name, ICioDocument* document);
    ~TMaterial() override;

    bool IsEqual(ICioDom* other) override;
    // Adds the kit material, named by the display name and with a unique id,
    // and its effect "<id>-effect" with a Lambert COMMON profile.
    unsigned long Create() override;
    // Binds a loaded kit material: its first COMMON profile (a new effect
    // with one when it has none), the images of its channel textures and its
    // holder. The display name drops a leading "oxa_".
    unsigned long Attach(void* native) override;

    // The display name; empty while unbound.
    const char* GetName() override;
    // Names the kit material; the display name stays.
    unsigned long SetName(const char* name) override;

    unsigned long SetDiffuseColor(float r, float g, float b) override;
    unsigned long SetDiffuseTexture(ICioImage* image) override;
    // Stores 1 - t in mode A_ONE, t in mode RGB_ZERO.
    unsigned long SetTransparency(float transparency) override;
    unsigned long SetTransparencyTexture(ICioImage* image) override;
    unsigned long SetAmbientColor(float r, float g, float b) override;
    unsigned long SetAmbientTexture(ICioImage* image) override;
    // Also marks the effect reflective.
    unsigned long SetReflectiveColor(float r, float g, float b) override;
    unsigned long SetReflectiveTexture(ICioImage* image) override;
    void GetDiffuseColor(float* r, float* g, float* b) override;
    ICioImage* GetDiffuseTexture() override;
    // One minus the kit's opacity.
    float GetTransparency() override;
    ICioImage* GetTransparencyTexture() override;
    void GetAmbientColor(float* r, float* g, float* b) override;
    ICioImage* GetAmbientTexture() override;
    void GetReflectiveColor(float* r, float* g, float* b) override;
    ICioImage* GetReflectiveTexture() override;
    void GetSpecularColor(float* r, float* g, float* b) override;
    float GetSpecularLevel() override;
    float GetShininess() override;

private:
    // The bound profile when its lighting type gives a highlight, else null.
    FCDEffectStandard* specularProfile() const;

    struct Record;
    enum Channel { Diffuse, Transparency, Ambient, Reflective, ChannelCount };

    // The stored image of the channel replaced; a new image also textures the
    // channel's first kit texture. The same image again changes nothing.
    unsigned long setTexture(Channel channel, ICioImage* image);
    // Sets the colour parameter of the channel to (r, g, b, 1).
    unsigned long setColor(Channel channel, float r, float g, float b);
    void getColor(Channel channel, float* r, float* g, float* b);
    // A new effect "<id>-effect" with a Lambert COMMON profile, made the
    // material's and its profile the standard effect; false without a kit document.
    bool makeEffect();

    std::unique_ptr<Record> m_record;
};
