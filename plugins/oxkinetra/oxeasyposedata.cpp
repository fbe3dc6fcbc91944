#include "oxeasyposedata.h"

#include "bonedynamicsfile.h"
#include "oxinfile.h"
#include "oxkinetrakeys.h"
#include "oxnode.h"
#include "oxoutfile.h"

OxEasyPoseData::OxEasyPoseData()
    : OxElementData(QLatin1String(OxKinetraKeys::PoseDataName), true), m_stiffness(OxKinetraKeys::DefaultStiffness)
{
}

OxEasyPoseData::OxEasyPoseData(const OxNode* bone)
    : OxElementData(QLatin1String(OxKinetraKeys::PoseDataName), true), m_stiffness(BoneDynamicsFile::stiffnessForNode(bone))
{
}

OxEasyPoseData* OxEasyPoseData::of(const OxNode* node)
{
    return node ? qobject_cast<OxEasyPoseData*>(node->findDataItem(QLatin1String(OxKinetraKeys::PoseDataName))) : nullptr;
}

void OxEasyPoseData::save(OxOutFile* file)
{
    OxElementData::save(file);
    file->writeBoolSection(SectionPinned, m_pinned);
    file->writeFloatSection(SectionStiffness, m_stiffness);
}

bool OxEasyPoseData::loadSection(OxInFile* file, short id)
{
    switch (id) {
    case SectionPinned:
        m_pinned = file->readBool();
        return true;
    case SectionStiffness:
        m_stiffness = file->readFloat();
        return true;
    default:
        return OxElementData::loadSection(file, id);
    }
}
