/*
 * Presents a kit light through ICioLight. Create adds a new one to the document's light library
 * and Attach binds a loaded one; afterwards colour, attenuation and fall-off are read from and
 * written to the kit light directly. Only the name and the light type are also kept in the record,
 * the type as the interface's number, translated by one table in both directions. Setters and
 * getters of one value name the same kit parameter, so nothing has to be synchronised.
 */
#include "tlight.h"

#include "ciokitfloat.h"
#include "ciotextsequal.h"
#include "fcdlibrary.h"
#include "fcdlight.h"
#include "fcdocument.h"
#include "futrackedptr.h"

#include <string>

// lightType is 0 until a type is set or read from the kit; 0 is not one of the types that can be
// set.
struct TLight::Record {
    std::string name;
    int lightType = 0;
};

namespace {

// The kit's light types for the interface's types 1 .. 4.
const FCDLight::LightType kLightKitTypes[] = {FCDLight::AMBIENT, FCDLight::POINT, FCDLight::SPOT, FCDLight::DIRECTIONAL};

// Searches the table backwards: SPOT stands at index 2 and gives 3. A kit type not in the table
// gives 0.
int lightTypeOfKit(FCDLight::LightType kitType)
{
    for (int type = 1; type <= 4; ++type) {
        if (kLightKitTypes[type - 1] == kitType)
            return type;
    }
    return 0;
}

} // namespace

TLight::TLight(const char* name, ICioDocument* document) : TDocumentEntity(document), m_record(new Record)
{
    if (document && name)
        m_record->name = name;
}

TLight::~TLight() = default;

// The cheap exact test of the type comes first. The rest goes through the public getters on both
// sides, so an unbound light takes part with its zero values.
bool TLight::IsEqual(ICioDom* other)
{
    void* part = nullptr;
    auto* light = other ? static_cast<ICioLight*>(other->QueryInterface("ICioLight", &part)) : nullptr;
    if (!light || GetLightType() != light->GetLightType())
        return false;
    float mine[3] = {};
    float theirs[3] = {};
    GetColor(&mine[0], &mine[1], &mine[2]);
    light->GetColor(&theirs[0], &theirs[1], &theirs[2]);
    for (int i = 0; i < 3; ++i) {
        if (!CioNearlyEqual(mine[i], theirs[i]))
            return false;
    }
    return CioNearlyEqual(GetConstantAttenuation(), light->GetConstantAttenuation()) &&
           CioNearlyEqual(GetLinearAttenuation(), light->GetLinearAttenuation()) &&
           CioNearlyEqual(GetQuadraticAttenuation(), light->GetQuadraticAttenuation()) &&
           CioNearlyEqual(GetFalloffAngle(), light->GetFalloffAngle()) &&
           CioNearlyEqual(GetFalloffExponent(), light->GetFalloffExponent()) && CioTextsEqual(GetId(), light->GetId());
}

unsigned long TLight::Create()
{
    ICioDocument* document = m_document;
    FCDocument* kit = document ? static_cast<FCDocument*>(document->GetNativeObject()) : nullptr;
    // Without a kit document nothing has been changed yet, and the name asked for is still there
    // for another try.
    if (!kit)
        return CIO_E_FAILED;
    FCDLight* light = kit->GetLightLibrary()->AddEntity();
    m_kit = light;
    // The record's name becomes the unique id. The recorded type is left alone, so on a new light
    // it is still 0 and the first SetLightType with 1 to 4 reaches the kit.
    m_record->name = document->MakeUniqueId(m_record->name.c_str());
    light->SetDaeId(m_record->name);
    return CIO_OK;
}

unsigned long TLight::Attach(void* native)
{
    FCDLight* light = FUDynamicCast<FCDLight>(static_cast<FUObject*>(native));
    // Assigned before the test, so a failed bind also drops the light bound earlier; the recorded
    // type then stays as it was.
    m_kit = light;
    if (!light)
        return CIO_E_FAILED;
    m_record->lightType = lightTypeOfKit(light->GetLightType());
    return CIO_OK;
}

unsigned long TLight::SetLightType(int type)
{
    // This test must stay ahead of the range test: on a light without a type, setting 0 succeeds
    // because 0 is what is recorded.
    if (type == m_record->lightType)
        return CIO_OK;
    if (type < 1 || type > 4)
        return CIO_E_NULL_POINTER;
    if (!m_kit)
        return CIO_E_FAILED;
    // The table starts at index 0 and the types at 1, hence the subtraction: type 2 selects POINT.
    // The range test above keeps the index inside the table.
    m_kit->SetLightType(kLightKitTypes[type - 1]);
    m_record->lightType = type;
    return CIO_OK;
}

unsigned long TLight::SetColor(float r, float g, float b)
{
    if (!m_kit)
        return CIO_E_FAILED;
    m_kit->GetColor().Set(FMVector3(r, g, b));
    return CIO_OK;
}

unsigned long TLight::SetConstantAttenuation(float value)
{
    // The member pointer picks the kit parameter. GetConstantAttenuation passes the same one, and
    // the pairs below follow suit; change both sides together.
    return CioSetKitFloat(m_kit, &FCDLight::GetConstantAttenuationFactor, value);
}

unsigned long TLight::SetLinearAttenuation(float value)
{
    return CioSetKitFloat(m_kit, &FCDLight::GetLinearAttenuationFactor, value);
}

unsigned long TLight::SetQuadraticAttenuation(float value)
{
    return CioSetKitFloat(m_kit, &FCDLight::GetQuadraticAttenuationFactor, value);
}

unsigned long TLight::SetFalloffAngle(float degrees)
{
    // The cone has no penumbra beyond it: readers take an outer cone narrower than the fall-off as a broken light.
    const unsigned long result = CioSetKitFloat(m_kit, &FCDLight::GetOuterAngle, degrees);
    // The outer angle is written first, and an error there leaves the fall-off angle untouched.
    // Setting 45 puts 45 in both; GetFalloffAngle reads back only the fall-off angle.
    return result == CIO_OK ? CioSetKitFloat(m_kit, &FCDLight::GetFallOffAngle, degrees) : result;
}

unsigned long TLight::SetFalloffExponent(float value)
{
    return CioSetKitFloat(m_kit, &FCDLight::GetFallOffExponent, value);
}

int TLight::GetLightType()
{
    return m_record->lightType;
}

void TLight::GetColor(float* r, float* g, float* b)
{
    // One copy of the colour serves all three outputs. A null pointer skips its component, so a
    // caller may ask for green alone.
    const FMVector3 colour = m_kit ? FMVector3(m_kit->GetColor().Get()) : FMVector3();
    if (r)
        *r = colour.x;
    if (g)
        *g = colour.y;
    if (b)
        *b = colour.z;
}

float TLight::GetConstantAttenuation()
{
    return CioKitFloat(m_kit, &FCDLight::GetConstantAttenuationFactor);
}

float TLight::GetLinearAttenuation()
{
    return CioKitFloat(m_kit, &FCDLight::GetLinearAttenuationFactor);
}

float TLight::GetQuadraticAttenuation()
{
    return CioKitFloat(m_kit, &FCDLight::GetQuadraticAttenuationFactor);
}

float TLight::GetFalloffAngle()
{
    return CioKitFloat(m_kit, &FCDLight::GetFallOffAngle);
}

float TLight::GetFalloffExponent()
{
    return CioKitFloat(m_kit, &FCDLight::GetFallOffExponent);
}
