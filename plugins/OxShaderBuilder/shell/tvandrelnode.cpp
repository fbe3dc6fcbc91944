#include "tvandrelnode.h"

#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxscene.h"

const char* const TVandrelNode::DataName = "SS__VandrelNode__";

TVandrelNode::TVandrelNode() : OxSimpleSceneData(QLatin1String(DataName), true) {}

TVandrelNode* TVandrelNode::ofScene()
{
    return oxScene ? qobject_cast<TVandrelNode*>(oxScene->findDataItem(QLatin1String(DataName))) : nullptr;
}

void TVandrelNode::save(OxOutFile* file)
{
    OxSimpleSceneData::save(file);
    file->writeIntSection(SectionMarker, 1);
}

// The scene is read apart from the live one and its items replace those of
// the same name once the whole file was read, so the item only reads its value.
bool TVandrelNode::loadSection(OxInFile* file, short id)
{
    if (id != SectionMarker)
        return OxSimpleSceneData::loadSection(file, id);
    file->readInt();
    return true;
}
