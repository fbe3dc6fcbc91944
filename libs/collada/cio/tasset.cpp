/*
 * Reads and writes the kit document's asset data through the library's interface. The constructor
 * fetches the kit asset from the document, which is all that the unit, up axis and dates need.
 * Author and tool belong to a contributor, so Create or Attach must come first for those. Both
 * date texts are formatted into a single static buffer, so a returned date lasts only until the
 * next date text is requested from whichever asset. Without a kit asset the setters fail and the
 * getters fall back to defaults.
 */
#include "tasset.h"

#include "ciosettext.h"
#include "ciotextsequal.h"
#include "fcdasset.h"
#include "fcdassetcontributor.h"
#include "fcdocument.h"
#include "futrackedptr.h"

#include <cmath>

struct TAsset::Record {
    ICioDocument* document = nullptr;
    // Tracked, as the asset itself is: a load may drop the contributor, and
    // the kit frees its documents when the last document of the process goes.
    FUTrackedPtr<FCDAssetContributor> contributor; // null until Create or Attach
};

namespace {

// Shared by every asset's GetCreated and GetModified.
char g_assetDateText[21];

// Writes the value right to left, padded with zeros to the full width and without a terminator.
// With two digits and a largest value of 99, 7 gives 07 and 120 gives 99.
void assetPutDigits(char* at, std::uint32_t value, int digits, std::uint32_t largest)
{
    if (value > largest)
        value = largest; // a field never spills out of its digits
    for (int i = digits - 1; i >= 0; --i, value /= 10)
        at[i] = char('0' + value % 10);
}

const char* assetDateText(const FUDateTime& date)
{
    // The template supplies the separators, the final Z and the terminator: 20 characters and a
    // null fill the 21 bytes. The calls below overwrite only the digits, so their offsets must
    // match the template, such as 5 for the month after the four year digits and a dash.
    std::memcpy(g_assetDateText, "0000-00-00T00:00:00Z", sizeof g_assetDateText);
    assetPutDigits(g_assetDateText, date.GetYear(), 4, 9999);
    assetPutDigits(g_assetDateText + 5, date.GetMonth(), 2, 99);
    assetPutDigits(g_assetDateText + 8, date.GetDay(), 2, 99);
    assetPutDigits(g_assetDateText + 11, date.GetHour(), 2, 99);
    assetPutDigits(g_assetDateText + 14, date.GetMinutes(), 2, 99);
    assetPutDigits(g_assetDateText + 17, date.GetSeconds(), 2, 99);
    return g_assetDateText;
}

void assetDateParts(const FUDateTime& date, int* year, int* month, int* day, int* hour, int* minute, int* second)
{
    const int parts[6] = {int(date.GetYear()), int(date.GetMonth()),   int(date.GetDay()),
                          int(date.GetHour()), int(date.GetMinutes()), int(date.GetSeconds())};
    int* const targets[6] = {year, month, day, hour, minute, second};
    for (int i = 0; i < 6; ++i) {
        // A caller may pass null for the parts it does not want.
        if (targets[i])
            *targets[i] = parts[i];
    }
}

// Each component may differ by less than 0.0001, which absorbs rounding in a stored axis. The sign
// counts: an axis pointing the opposite way does not match.
bool assetAxisIs(const FMVector3& axis, const FMVector3& expected)
{
    return std::fabs(axis.x - expected.x) < 0.0001f && std::fabs(axis.y - expected.y) < 0.0001f &&
           std::fabs(axis.z - expected.z) < 0.0001f;
}

} // namespace

TAsset::TAsset(ICioDocument* document) : m_record(new Record)
{
    m_record->document = document;
    // Without a document or its kit document, m_kit stays null, and the other methods test for
    // that.
    if (document)
        if (FCDocument* native = static_cast<FCDocument*>(document->GetNativeObject()))
            m_kit = native->GetAsset();
}

TAsset::~TAsset() = default;

bool TAsset::IsEqual(ICioDom* other)
{
    void* part = nullptr;
    ICioAsset* asset = other ? static_cast<ICioAsset*>(other->QueryInterface("ICioAsset", &part)) : nullptr;
    if (!asset)
        return false;
    // The dates come from one shared buffer: copy each before the next.
    const std::string created = GetCreated();
    const std::string otherCreated = asset->GetCreated();
    const std::string modified = GetModified();
    const std::string otherModified = asset->GetModified();
    // Units are compared exactly, without a tolerance, and the up axes by their codes 0 to 2.
    return CioTextsEqual(GetAuthoringTool(), asset->GetAuthoringTool()) && CioTextsEqual(GetAuthor(), asset->GetAuthor()) &&
           CioTextsEqual(GetUnitName(), asset->GetUnitName()) && created == otherCreated && modified == otherModified &&
           GetUnitInMeters() == asset->GetUnitInMeters() && GetUpAxis() == asset->GetUpAxis();
}

unsigned long TAsset::Create()
{
    if (!m_kit)
        return CIO_E_FAILED;
    // Each call adds one more contributor; one addressed earlier stays in the kit asset but is no
    // longer reached from here.
    m_record->contributor = m_kit->AddContributor();
    return CIO_OK;
}

unsigned long TAsset::Attach(void*)
{
    FCDAsset* asset = m_kit;
    if (!asset)
        return CIO_E_FAILED;
    m_record->contributor = asset->GetContributorCount() == 0 ? asset->AddContributor() : asset->GetContributor(0);
    return CIO_OK;
}

ICioDocument* TAsset::GetDocument()
{
    return m_record->document;
}

unsigned long TAsset::SetAuthoringTool(const char* tool)
{
    // The contributor is null before Create or Attach, and again once the kit has deleted it.
    return CioSetText(m_record->contributor.get(), &FCDAssetContributor::SetAuthoringTool, tool, CIO_E_WRONG_STATE);
}

unsigned long TAsset::SetAuthor(const char* author)
{
    return CioSetText(m_record->contributor.get(), &FCDAssetContributor::SetAuthor, author, CIO_E_WRONG_STATE);
}

unsigned long TAsset::SetUnit(const char* name, float metersPerUnit)
{
    if (!name)
        return CIO_E_NULL_POINTER;
    // The factor goes first because its success proves that m_kit is set, which the next step
    // relies on. A null name is refused before this, so a failing call changes neither value.
    const unsigned long result = SetUnitInMeters(metersPerUnit);
    if (result == CIO_OK)
        m_kit->SetUnitName(name);
    return result;
}

unsigned long TAsset::SetUnitName(const char* name)
{
    return CioSetText(m_kit.get(), &FCDAsset::SetUnitName, name, CIO_E_WRONG_STATE);
}

unsigned long TAsset::SetUnitInMeters(float metersPerUnit)
{
    if (!m_kit)
        return CIO_E_WRONG_STATE;
    m_kit->SetUnitConversionFactor(metersPerUnit);
    // The factor and the flag that the asset has units are set together; setting only the unit
    // name does not touch the flag here.
    m_kit->SetHasUnitsFlag();
    return CIO_OK;
}

unsigned long TAsset::SetUpAxis(int axis)
{
    // The position in this table is the axis code: 0 for X, 1 for Y and 2 for Z. GetUpAxis must
    // return the same codes.
    static const FMVector3 kAxes[3] = {FMVector3::XAxis(), FMVector3::YAxis(), FMVector3::ZAxis()};
    if (axis < 0 || axis > 2)
        return CIO_E_NULL_POINTER; // the library's invalid-argument code
    if (!m_kit)
        return CIO_E_WRONG_STATE;
    m_kit->SetUpAxis(kAxes[axis]);
    return CIO_OK;
}

const char* TAsset::GetAuthoringTool()
{
    return m_record->contributor ? m_record->contributor->GetAuthoringTool().c_str() : nullptr;
}

const char* TAsset::GetAuthor()
{
    return m_record->contributor ? m_record->contributor->GetAuthor().c_str() : nullptr;
}

const char* TAsset::GetUnitName()
{
    return m_kit ? m_kit->GetUnitName().c_str() : nullptr;
}

float TAsset::GetUnitInMeters()
{
    // Without a kit asset one unit counts as one metre.
    return m_kit ? m_kit->GetUnitConversionFactor() : 1.0f;
}

const char* TAsset::GetCreated()
{
    return assetDateText(m_kit ? m_kit->GetCreationDateTime() : FUDateTime());
}

void TAsset::GetCreatedParts(int* year, int* month, int* day, int* hour, int* minute, int* second)
{
    assetDateParts(m_kit ? m_kit->GetCreationDateTime() : FUDateTime(), year, month, day, hour, minute, second);
}

const char* TAsset::GetModified()
{
    return assetDateText(m_kit ? m_kit->GetModifiedDateTime() : FUDateTime());
}

void TAsset::GetModifiedParts(int* year, int* month, int* day, int* hour, int* minute, int* second)
{
    assetDateParts(m_kit ? m_kit->GetModifiedDateTime() : FUDateTime(), year, month, day, hour, minute, second);
}

int TAsset::GetUpAxis()
{
    // Y is the answer without a kit asset, and below also for an axis that is neither X nor Z,
    // such as a tilted one.
    if (!m_kit)
        return 1;
    const FMVector3& axis = m_kit->GetUpAxis();
    if (assetAxisIs(axis, FMVector3::XAxis()))
        return 0;
    return assetAxisIs(axis, FMVector3::ZAxis()) ? 2 : 1;
}
