/*
 * Writes what the entity kinds share, in two halves around the content of the derived writer. The
 * first half puts the id on the target path and the second takes it off, so they must be called in
 * pairs. Nodes added to the model just for the export are handed to the export document for
 * removal.
 */
#include "faswentity.h"

#include "fascodes.h"
#include "fasexportdocument.h"
#include "faswasset.h"
#include "faswextra.h"
#include "fcdanimated.h"
#include "fcdenode.h"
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
    // The note is added before HasContent is asked, so that an entity with a note and no other
    // extra data still gets its extra written.
    if (m_entity->HasNote()) {
        FCDETechnique* technique = extra->GetDefaultType()->AddTechnique(FASNote::PROFILE);
        GetExportDocument().AddTemporaryNode(technique->AddParameter(FASNote::NODE, m_entity->GetNote()));
    }
    if (extra->HasContent())
        WriteChild(std::make_unique<FASWExtra>(GetExportDocument(), extra));
    GetExportDocument().PopId();
}

FCDENode* FASWEntity::AddAnimatedTemporaryNode(FCDETechnique* technique, const char* name, const std::string& content,
                                               FCDParameterAnimatableFloat& value)
{
    FCDENode* node = technique->AddParameter(name, content);
    node->GetAnimated().Set(value.Get());
    // A float has a single component, hence index 0 on both sides. Without animation the node
    // keeps just the value set above.
    if (const FCDAnimated* animated = value.GetAnimated())
        for (FCDAnimationCurve* curve : animated->GetCurves(0))
            node->GetAnimated().GetOrCreateAnimated()->AddCurve(0, curve);
    GetExportDocument().AddTemporaryNode(node);
    return node;
}
