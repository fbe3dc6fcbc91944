/*
 * Writes an asset block child by child, with the contributors first and the unit and up axis last.
 * Optional texts go through one helper that drops empty ones, while the creation and modification
 * dates are written without a test. Writing changes the asset, whose modification date is
 * replaced.
 */
#include "faswasset.h"

#include "fcdasset.h"
#include "fcdassetcontributor.h"
#include "fudatetime.h"
#include "fuuri.h"

namespace {
// Largest difference accepted when the up axis is compared with the X and Z axes.
constexpr float AXIS_TOLERANCE = 0.0001f;
} // namespace

void FASWAsset::WriteTextElement(const char* name, const std::string& text)
{
    if (!text.empty())
        OpenElement(name, text);
}

void FASWAsset::Write()
{
    // Set before anything is written, since the "modified" element further down reads it back.
    m_asset->SetModifiedDateTime(FUDateTime::GetNow());
    OpenElement("asset");
    for (size_t i = 0; i < m_asset->GetContributorCount(); ++i) {
        const FCDAssetContributor* contributor = m_asset->GetContributor(i);
        if (contributor->IsEmpty())
            continue;
        OpenElement("contributor");
        WriteTextElement("author", contributor->GetAuthor());
        WriteTextElement("authoring_tool", contributor->GetAuthoringTool());
        WriteTextElement("comments", contributor->GetComments());
        WriteTextElement("copyright", contributor->GetCopyright());
        // Tested before the conversion, so that an empty path is never turned into a URI.
        if (!contributor->GetSourceData().empty())
            WriteTextElement("source_data", FUUri(contributor->GetSourceData()).ToString());
        CloseElement();
    }
    OpenElement("created", m_asset->GetCreationDateTime().ToString());
    WriteTextElement("keywords", m_asset->GetKeywords());
    OpenElement("modified", m_asset->GetModifiedDateTime().ToString());
    WriteTextElement("revision", m_asset->GetRevision());
    WriteTextElement("subject", m_asset->GetSubject());
    WriteTextElement("title", m_asset->GetTitle());
    if (m_asset->HasUnits()) {
        OpenElement("unit");
        AddFloatAttribute("meter", m_asset->GetUnitConversionFactor());
        AddAttribute("name", m_asset->GetUnitName());
        CloseElement();
    }
    if (m_asset->HasUpAxis())
        WriteUpAxis();
    CloseElement();
}

void FASWAsset::WriteUpAxis()
{
    const FMVector3& axis = m_asset->GetUpAxis();
    // Y up for Y and for any axis that is none of the three.
    const char* text = "Y_UP";
    // An axis of (0, 0, 1) gives Z_UP.
    if (axis.IsEquivalent(FMVector3::XAxis(), AXIS_TOLERANCE))
        text = "X_UP";
    else if (axis.IsEquivalent(FMVector3::ZAxis(), AXIS_TOLERANCE))
        text = "Z_UP";
    OpenElement("up_axis", text);
}
