/*
 * Presents a kit material together with the effect that holds its look. Create and Attach both end
 * with a standard COMMON profile in the record, made by makeEffect where there is none, and the
 * colour, transparency and specular methods work on that profile. Colours and textures share
 * helpers that take a channel, which indexes the image array and the kit channel table alike.
 * Texture getters answer from the images in the record, not from the kit. Both ways of binding
 * also give the material a property holder, which the destructor lets go.
 */
#include "tmaterial.h"

#include "cioextradata.h"
#include "cioholderoperations.h"
#include "ciokitof.h"
#include "ciosettext.h"
#include "ciotextsequal.h"
#include "fcdeffect.h"
#include "fcdeffectstandard.h"
#include "fcdentity.h"
#include "fcdimage.h"
#include "fcdlibrary.h"
#include "fcdmaterial.h"
#include "fcdocument.h"
#include "fcdtexture.h"
#include "futrackedptr.h"
#include "tnodeparts.h"
#include "tpropertyholdercontent.h"

#include <string>

// name becomes the COLLADA id, while displayName is what GetName returns. standardEffect is a
// tracked pointer that turns null when the kit releases the profile, so test it before each use.
// images is indexed by channel.
struct TMaterial::Record {
    std::string name;
    std::string displayName;
    FUTrackedPtr<FCDEffectStandard> standardEffect;
    CioSmartPtr<ICioImage> images[ChannelCount];
};

namespace {

// Put before a material name that does not start with an ASCII letter, and taken off again by
// Attach.
const char kMaterialNamePrefix[] = "oxa_";

// The kit texture channel of each channel, in the order of TMaterial's channels.
const FCDEffectStandard::TextureChannel kMaterialTextureChannels[] = {FCDEffectStandard::DIFFUSE, FCDEffectStandard::TRANSPARENT,
                                                                      FCDEffectStandard::AMBIENT, FCDEffectStandard::REFLECTION};

// The channels whose images Attach looks up, in that order.
const int kMaterialAttachOrder[] = {1, 0, 2, 3};

// Compares ranges instead of calling isalpha, so the answer does not depend on the locale and a
// negative char is harmless.
bool materialIsAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

FCDocument* materialKit(ICioDocument* document)
{
    return document ? static_cast<FCDocument*>(document->GetNativeObject()) : nullptr;
}

// The colour parameter of a colour channel; the transparency channel has none.
FCDParameterAnimatableColor4* materialColor(FCDEffectStandard* effect, int channel)
{
    // setColor and getColor use the result without a null test, so they may be called only for the
    // three channels that have a colour here.
    switch (channel) {
    case 0:
        return &effect->GetDiffuseColor();
    case 2:
        return &effect->GetAmbientColor();
    case 3:
        return &effect->GetReflectivityColor();
    default:
        return nullptr;
    }
}

} // namespace

TMaterial::TMaterial(const char* name, ICioDocument* document) : TDocumentEntity(document), m_record(new Record)
{
    if (name)
        m_record->name = name;
}

TMaterial::~TMaterial()
{
    // Runs in the destructor body, while the record and the kit pointer still exist.
    setHolder(nullptr);
}

bool TMaterial::IsEqual(ICioDom* other)
{
    void* part = nullptr;
    auto* material = other ? static_cast<ICioMaterial*>(other->QueryInterface("ICioMaterial", &part)) : nullptr;
    // The cheaper id test stands first, so materials with different ids are not compared property
    // by property.
    if (!material || !CioTextsEqual(GetId(), material->GetId()) || !CioHolderPropertiesEqual(this, material))
        return false;
    using ColorGetter = void (ICioMaterial::*)(float*, float*, float*);
    // Calling both materials through one list of getters keeps the two sides on the same colour.
    // Components are compared nearly, not exactly.
    for (ColorGetter get : {&ICioMaterial::GetDiffuseColor, &ICioMaterial::GetReflectiveColor, &ICioMaterial::GetAmbientColor}) {
        float mine[3] = {};
        float theirs[3] = {};
        (this->*get)(&mine[0], &mine[1], &mine[2]);
        (material->*get)(&theirs[0], &theirs[1], &theirs[2]);
        for (int i = 0; i < 3; ++i) {
            if (!CioNearlyEqual(mine[i], theirs[i]))
                return false;
        }
    }
    // Unlike the colours, the transparency has to match exactly.
    if (GetTransparency() != material->GetTransparency())
        return false;
    // The textures are compared as image objects, so two materials need not share the same
    // ICioImage.
    return CioObjectsEqual(GetDiffuseTexture(), material->GetDiffuseTexture()) &&
           CioObjectsEqual(GetTransparencyTexture(), material->GetTransparencyTexture()) &&
           CioObjectsEqual(GetAmbientTexture(), material->GetAmbientTexture()) &&
           CioObjectsEqual(GetReflectiveTexture(), material->GetReflectiveTexture());
}

// The steps depend on each other: makeEffect needs m_kit bound and builds the effect's id from the
// unique name, so it must follow both assignments.
unsigned long TMaterial::Create()
{
    ICioDocument* document = m_document;
    FCDocument* kit = materialKit(document);
    if (!kit)
        return CIO_E_FAILED;
    FCDMaterial* material = kit->GetMaterialLibrary()->AddEntity();
    m_kit = material;
    m_record->displayName = m_record->name;
    // A material asked for as "2sided" is displayed as "oxa_2sided"; "wood" stays as it is. The
    // empty test protects the look at the first character, and an empty name gets no prefix.
    if (!m_record->displayName.empty() && !materialIsAsciiLetter(m_record->displayName[0]))
        m_record->displayName.insert(0, kMaterialNamePrefix);
    material->SetName(m_record->displayName);
    // Works from the name asked for, without the prefix; the record then holds the unique id.
    m_record->name = document->MakeUniqueId(m_record->name.c_str());
    material->SetDaeId(m_record->name);
    makeEffect();
    TPropertyHolderContent* holder = CioFindOrMakeHolder(material->GetExtra());
    setHolder(holder);
    // Settings already on the holder are kept. New ones come from the installed TNodeParts, and
    // with none installed the holder gets null.
    if (holder && !holder->GetCustomSettings()) {
        TNodeParts* parts = TNodeParts::Installed();
        holder->SetCustomSettings(parts ? parts->MakeCustomSettings(this) : nullptr);
    }
    return CIO_OK;
}

// Adds an effect with a Lambert COMMON profile to the effect library and points the material at
// it. An id of "wood" gives the effect "wood-effect". Needs a kit document and a bound material,
// otherwise it returns false before anything is added.
bool TMaterial::makeEffect()
{
    FCDocument* kit = materialKit(m_document);
    if (!kit || !m_kit)
        return false;
    FCDEffect* effect = kit->GetEffectLibrary()->AddEntity();
    effect->SetDaeId(m_record->name + "-effect");
    m_kit->SetEffect(effect);
    auto* standard = FUDynamicCast<FCDEffectStandard>(effect->AddProfile(FCDEffectProfile::COMMON));
    if (standard)
        standard->SetLightingType(FCDEffectStandard::LAMBERT);
    // Recorded even when null, so a profile from an earlier binding cannot linger.
    m_record->standardEffect = standard;
    return standard != nullptr;
}

unsigned long TMaterial::Attach(void* native)
{
    FCDMaterial* material = FUDynamicCast<FCDMaterial>(static_cast<FUObject*>(native));
    // Both pointers are replaced before the test, so a failed Attach leaves the material unbound
    // instead of half tied to the previous one.
    m_kit = material;
    m_record->standardEffect = nullptr;
    if (!material)
        return CIO_E_FAILED;
    // Must come before makeEffect, which derives the effect's id from this name.
    m_record->name = material->GetDaeId();
    FCDEffect* effect = material->GetEffect();
    if (effect)
        m_record->standardEffect = FUDynamicCast<FCDEffectStandard>(effect->FindProfile(FCDEffectProfile::COMMON));
    // A loaded material with no effect, or with an effect that has no standard COMMON profile, is
    // given a new effect. From here on a profile is present.
    if (!m_record->standardEffect && !makeEffect())
        return CIO_E_FAILED;
    FCDEffectStandard* standard = m_record->standardEffect;
    for (int channel : kMaterialAttachOrder) {
        const FCDEffectStandard::TextureChannel kitChannel = kMaterialTextureChannels[channel];
        // Only the first texture of a channel is looked at; setTexture reuses that same one.
        FCDTexture* texture = standard->GetTextureCount(kitChannel) > 0 ? standard->GetTexture(kitChannel, 0) : nullptr;
        FCDImage* kitImage = texture ? texture->GetImage() : nullptr;
        // The document's image object is found by the kit image's id. A channel without a kit
        // image is skipped and keeps what the record held.
        if (kitImage)
            m_record->images[channel] = m_document ? m_document->FindImage(kitImage->GetDaeId().c_str()) : nullptr;
    }
    m_record->displayName = material->GetName();
    // sizeof counts the closing zero, hence the minus one: four characters are compared and
    // erased. "oxa_2sided" becomes "2sided", and a name shorter than the prefix simply does not
    // match.
    if (m_record->displayName.compare(0, sizeof kMaterialNamePrefix - 1, kMaterialNamePrefix) == 0)
        m_record->displayName.erase(0, sizeof kMaterialNamePrefix - 1);
    // The holder is found or made as in Create, but no custom settings are added to a loaded
    // material.
    setHolder(CioFindOrMakeHolder(material->GetExtra()));
    return CIO_OK;
}

const char* TMaterial::GetName()
{
    return m_record->displayName.c_str();
}

unsigned long TMaterial::SetName(const char* name)
{
    return CioSetText(m_kit.get(), &FCDEntity::SetName, name);
}

unsigned long TMaterial::setColor(Channel channel, float r, float g, float b)
{
    if (!m_record->standardEffect)
        return CIO_E_FAILED;
    // The interface has no alpha for these colours, so it is fixed at 1.
    materialColor(m_record->standardEffect, channel)->Set(FMVector4(r, g, b, 1.0f));
    return CIO_OK;
}

void TMaterial::getColor(Channel channel, float* r, float* g, float* b)
{
    // Copies the colour once, or takes a default one when no profile is bound; null outputs are
    // skipped.
    const FMVector4 colour =
        m_record->standardEffect ? FMVector4(materialColor(m_record->standardEffect, channel)->Get()) : FMVector4();
    if (r)
        *r = colour.x;
    if (g)
        *g = colour.y;
    if (b)
        *b = colour.z;
}

// Keeps the image in the record, which the getters read, and links its kit image to the channel's
// kit texture.
unsigned long TMaterial::setTexture(Channel channel, ICioImage* image)
{
    CioSmartPtr<ICioImage>& stored = m_record->images[channel];
    // Covers clearing a channel that is already empty, so that succeeds even without a profile.
    if (image == stored.Get())
        return CIO_OK;
    FCDEffectStandard* standard = m_record->standardEffect;
    // Tested before the record is changed, so a refused image does not show up in the getters.
    if (image && !standard)
        return CIO_E_FAILED;
    stored = image;
    if (!image)
        return CIO_OK;
    const FCDEffectStandard::TextureChannel kitChannel = kMaterialTextureChannels[channel];
    // The channel's first texture is reused and one is added only when there is none, so setting
    // images repeatedly does not pile up textures.
    FCDTexture* texture =
        standard->GetTextureCount(kitChannel) > 0 ? standard->GetTexture(kitChannel, 0) : standard->AddTexture(kitChannel);
    texture->SetImage(CioKitOf<FCDImage>(image));
    texture->SetTexcoordSemantic("UVSET0");
    texture->SetDirtyFlag();
    return CIO_OK;
}

unsigned long TMaterial::SetDiffuseColor(float r, float g, float b)
{
    return setColor(Diffuse, r, g, b);
}

unsigned long TMaterial::SetDiffuseTexture(ICioImage* image)
{
    return setTexture(Diffuse, image);
}

unsigned long TMaterial::SetTransparency(float transparency)
{
    FCDEffectStandard* standard = m_record->standardEffect;
    if (!standard)
        return CIO_E_FAILED;
    // The two modes count in opposite directions. A transparency of 0.25 is stored as 0.75 under
    // A_ONE, where 1 is opaque, and as 0.25 under RGB_ZERO, where 0 is opaque.
    switch (standard->GetTransparencyMode()) {
    case FCDEffectStandard::A_ONE:
        standard->GetTranslucencyFactor().Set(1.0f - transparency);
        break;
    case FCDEffectStandard::RGB_ZERO:
        standard->GetTranslucencyFactor().Set(transparency);
        break;
    default:
        break;
    }
    return CIO_OK;
}

unsigned long TMaterial::SetTransparencyTexture(ICioImage* image)
{
    return setTexture(Transparency, image);
}

unsigned long TMaterial::SetAmbientColor(float r, float g, float b)
{
    return setColor(Ambient, r, g, b);
}

unsigned long TMaterial::SetAmbientTexture(ICioImage* image)
{
    return setTexture(Ambient, image);
}

unsigned long TMaterial::SetReflectiveColor(float r, float g, float b)
{
    const unsigned long result = setColor(Reflective, r, g, b);
    // The profile is marked reflective only after the colour was set; success also proves that the
    // profile pointer is not null.
    if (result == CIO_OK)
        m_record->standardEffect->SetReflective(true);
    return result;
}

unsigned long TMaterial::SetReflectiveTexture(ICioImage* image)
{
    return setTexture(Reflective, image);
}

void TMaterial::GetDiffuseColor(float* r, float* g, float* b)
{
    getColor(Diffuse, r, g, b);
}

ICioImage* TMaterial::GetDiffuseTexture()
{
    return m_record->images[Diffuse].Get();
}

float TMaterial::GetTransparency()
{
    // Derived from the kit's opacity: 0.75 gives 0.25. Without a profile the material counts as
    // opaque.
    return m_record->standardEffect ? 1.0f - m_record->standardEffect->GetOpacity() : 0.0f;
}

ICioImage* TMaterial::GetTransparencyTexture()
{
    return m_record->images[Transparency].Get();
}

void TMaterial::GetAmbientColor(float* r, float* g, float* b)
{
    getColor(Ambient, r, g, b);
}

ICioImage* TMaterial::GetAmbientTexture()
{
    return m_record->images[Ambient].Get();
}

void TMaterial::GetReflectiveColor(float* r, float* g, float* b)
{
    getColor(Reflective, r, g, b);
}

ICioImage* TMaterial::GetReflectiveTexture()
{
    return m_record->images[Reflective].Get();
}

// Gives the profile only when its lighting model is Phong or Blinn, and null otherwise. The
// specular getters share this test, so a material fresh from Create, which is Lambert, reports
// black and zeros.
FCDEffectStandard* TMaterial::specularProfile() const
{
    FCDEffectStandard* standard = m_record->standardEffect;
    const bool lit = standard && (standard->GetLightingType() == FCDEffectStandard::PHONG ||
                                  standard->GetLightingType() == FCDEffectStandard::BLINN);
    return lit ? standard : nullptr;
}

void TMaterial::GetSpecularColor(float* r, float* g, float* b)
{
    FCDEffectStandard* standard = specularProfile();
    // The fallback is black; its alpha of 1 is not handed out.
    const FMVector4 colour = standard ? FMVector4(standard->GetSpecularColor().Get()) : FMVector4(0, 0, 0, 1);
    if (r)
        *r = colour.x;
    if (g)
        *g = colour.y;
    if (b)
        *b = colour.z;
}

float TMaterial::GetSpecularLevel()
{
    FCDEffectStandard* standard = specularProfile();
    // Zero stands both for a factor of zero and for a material without specular lighting.
    return standard ? standard->GetSpecularFactor().Get() : 0.0f;
}

float TMaterial::GetShininess()
{
    FCDEffectStandard* standard = specularProfile();
    return standard ? standard->GetShininess().Get() : 0.0f;
}
