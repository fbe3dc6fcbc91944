#include "faswentity.h"

#include "fascodes.h"
#include "fasexportdocument.h"
#include "faswasset.h"
#include "faswextra.h"
#include "fcdentity.h"
#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdextra.h"

void FASWEntity::WriteEntityAttributes()
{
    AddAttribute("id", m_entity->GetDaeId());
    if (!m_entity->GetName().empty())
        AddAttribute("name", m_entity->GetName());
}

void FASWEntity::WriteEntityHead()
{
    GetExportDocument().PushId(m_entity->GetDaeId());
    if (FCDAsset* asset = m_entity->GetAsset())
        WriteChild(std::make_unique<FASWAsset>(asset));
}

void FASWEntity::WriteEntityEnd()
{
    FCDExtra* extra = m_entity->GetExtra();
    if (m_entity->HasNote()) {
        FCDETechnique* technique = extra->GetDefaultType()->AddTechnique(FASNote::PROFILE);
        GetExportDocument().AddTemporaryNode(technique->AddParameter(FASNote::NODE, m_entity->GetNote()));
    }
    if (extra->HasContent())
        WriteChild(std::make_unique<FASWExtra>(GetExportDocument(), extra));
    GetExportDocument().PopId();
}
