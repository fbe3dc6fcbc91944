/*
 * Adds the alternate UV checkbox to the common material preset frame and supplies the materials it
 * lists. Resetting and applying both let the base class deal with its own options first, then read
 * or store "SaveUVs" in the settings group that the filter reads when it writes.
 */
#include "oxmaterialsfilterframe.h"

#include "oxappsettings.h"
#include "oxmaterial.h"
#include "oxmaterialpresetchoices.h"
#include "oxmaterialsfilter.h"
#include "oxq3buttongroup.h"

#include <QCheckBox>
#include <QLayout>

#include <algorithm>

namespace {

// Must stay equal to the group name in OxMaterialsFilter::buildScript(), or the filter would not
// see these choices.
const QString kMaterialsFilterGroup = QStringLiteral("MaterialsFilter");

} // namespace

OxMaterialsFilterFrame::OxMaterialsFilterFrame(OxMaterialsFilter* filter)
    : OxMaterialPresetFrame(tr("Materials Preset Options"), kMaterialsFilterGroup, QStringLiteral("MaterialFilterData"),
                            OxMaterialsFilter::choices()),
      m_filter(filter)
{
    // Called here and not left to the base constructor, where virtual calls would not yet reach
    // this class's overrides.
    build(QSize(400, 400));
}

void OxMaterialsFilterFrame::addDataWidgets(QLayout* layout)
{
    // resetOptions() and applyChanges() use this pointer without a test, so it must be set before
    // either runs.
    m_saveUVs = new QCheckBox(tr("Save Alternate UVs"), dataGroup());
    m_saveUVs->setObjectName(QStringLiteral("SaveUVsCheck"));
    layout->addWidget(m_saveUVs);
}

void OxMaterialsFilterFrame::resetOptions()
{
    OxMaterialPresetFrame::resetOptions();
    m_saveUVs->setChecked(OxAppSettings(kMaterialsFilterGroup).getBoolValue(QStringLiteral("SaveUVs"), false));
}

void OxMaterialsFilterFrame::applyChanges()
{
    OxMaterialPresetFrame::applyChanges();
    OxAppSettings(kMaterialsFilterGroup).setBoolValue(QStringLiteral("SaveUVs"), m_saveUVs->isChecked());
}

OxMaterialPresetFrame::MaterialList OxMaterialsFilterFrame::listedMaterials() const
{
    // Collecting goes to a local list, though the filter's materialShapes also gains entries;
    // getPreIOErrorString() clears those before the save.
    MaterialList collected{8};
    if (OxNode* item = OxMaterialsFilter::selectedItem())
        m_filter->collectItemMaterials(item, collected);
    // The copy is sorted stably, so materials of equal name keep the order in which they were
    // collected.
    QList<OxTSharedPointer<OxMaterial>> sorted;
    for (int i = 0; i < collected.getNum(); ++i)
        sorted.append(collected[i]);
    // Descending by name; the rows, each put first, then read ascending.
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [](const OxTSharedPointer<OxMaterial>& a, const OxTSharedPointer<OxMaterial>& b) { return b->getName() < a->getName(); });
    MaterialList listed{8};
    for (const OxTSharedPointer<OxMaterial>& material : sorted)
        listed.add(material);
    return listed;
}
