/*
 * Routes the children of an asset block to readers that call the matching setter on the FCDAsset.
 * The unit is taken straight from its attributes, and the up axis is collected as text and
 * translated when the block ends. Unknown elements give a warning and are otherwise ignored.
 */
#include "fasasset.h"

#include <cstring>

#include "fasassetcontributor.h"
#include "fasattributes.h"
#include "fascodes.h"
#include "fasprimitivedirect.h"
#include "fasprimitivemutator.h"
#include "fcdasset.h"
#include "fuerror.h"
#include "fustringconversion.h"

namespace {

using AssetDateSetter = FASPrimitiveMutator<FCDAsset, FUDateTime>;
using AssetTextSetter = FASPrimitiveMutator<FCDAsset, std::string>;

struct AssetTextField {
    const char* element;
    AssetTextSetter::Setter setter;
};

// Plain text elements need only a row here, as ChildElement searches this table after its special
// cases.
const AssetTextField ASSET_TEXT_FIELDS[] = {
    {"keywords", &FCDAsset::SetKeywords},
    {"revision", &FCDAsset::SetRevision},
    {"subject", &FCDAsset::SetSubject},
    {"title", &FCDAsset::SetTitle},
};

} // namespace

bool FASAsset::ChildElement(const char* name, const char** attributes)
{
    FASImportDocument& document = GetImportDocument();
    if (std::strcmp(name, "contributor") == 0) {
        PushChild(new FASAssetContributor(document, m_asset->AddContributor()));
    } else if (std::strcmp(name, "created") == 0) {
        PushChild(new AssetDateSetter(document, m_asset, &FCDAsset::SetCreationDateTime));
    } else if (std::strcmp(name, "modified") == 0) {
        PushChild(new AssetDateSetter(document, m_asset, &FCDAsset::SetModifiedDateTime));
    } else if (std::strcmp(name, "up_axis") == 0) {
        PushChild(new FASPrimitiveDirect<std::string>(document, m_upAxis));
    } else if (std::strcmp(name, "unit") == 0) {
        // Each attribute is applied on its own, so a unit with only a name leaves the conversion
        // factor unchanged.
        if (const char* unitName = FindAttribute(attributes, "name"))
            m_asset->SetUnitName(unitName);
        if (const char* meter = FindAttribute(attributes, "meter"))
            m_asset->SetUnitConversionFactor(FUStringConversion::ToFloat(meter));
    } else {
        for (const AssetTextField& field : ASSET_TEXT_FIELDS) {
            if (std::strcmp(name, field.element) == 0) {
                PushChild(new AssetTextSetter(document, m_asset, field.setter));
                return true;
            }
        }
        FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_ELEMENT_PARSING, GetLineNumber());
    }
    return true;
}

bool FASAsset::EndElement()
{
    // The axis text is complete only once the up_axis child has been read, hence the translation
    // at the end. The match is exact, and an absent or different text leaves the asset's axis as
    // it was.
    if (m_upAxis == "X_UP")
        m_asset->SetUpAxis(FMVector3::XAxis());
    else if (m_upAxis == "Y_UP")
        m_asset->SetUpAxis(FMVector3::YAxis());
    else if (m_upAxis == "Z_UP")
        m_asset->SetUpAxis(FMVector3::ZAxis());
    return true;
}
