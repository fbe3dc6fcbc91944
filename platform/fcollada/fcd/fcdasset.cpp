/*
 * Builds and edits an asset block: new contributors go straight into the container, and the
 * setters for unit factor and up axis also raise the flag that says the value was given.
 */
#include "fcdasset.h"

#include "fcdassetcontributor.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDAsset, FCDObject)

FCDAsset::FCDAsset(FCDocument* document) : FCDObject(document), m_created(FUDateTime::GetNow()), m_modified(m_created) {}

FCDAssetContributor* FCDAsset::AddContributor()
{
    SetDirtyFlag();
    return m_contributors.add(new FCDAssetContributor(GetDocument()));
}

void FCDAsset::SetUnitConversionFactor(float metersPerUnit)
{
    m_unitConversionFactor = metersPerUnit;
    m_hasUnits = true;
    SetDirtyFlag();
}

void FCDAsset::SetUpAxis(const FMVector3& axis)
{
    m_upAxis = axis;
    m_hasUpAxis = true;
    SetDirtyFlag();
}

// Going back to Y up also clears the mark, so the axis counts as not set.
void FCDAsset::ResetUpAxis()
{
    m_upAxis = FMVector3::YAxis();
    m_hasUpAxis = false;
    SetDirtyFlag();
}

FCDAsset::~FCDAsset() = default;
