/*
 * Defines the contributor's object type and the test that all five texts are empty.
 */
#include "fcdassetcontributor.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDAssetContributor, FCDObject)

bool FCDAssetContributor::IsEmpty() const
{
    return m_author.empty() && m_authoringTool.empty() && m_comments.empty() && m_copyright.empty() && m_sourceData.empty();
}
