/*
 * Releases the held parts in a fixed order and, after reading, connects them with their owner.
 */
#include "tpropertyholdercontent.h"

TPropertyHolderContent::TPropertyHolderContent() = default;

TPropertyHolderContent::~TPropertyHolderContent()
{
    m_rig = nullptr;
    m_customSettings = nullptr;
    m_properties.Clear();
}

// The owner must be set first: without one the rig is skipped. Each part gets its owner before its
// own Resolve runs.
void TPropertyHolderContent::ResolveContent()
{
    void* part = nullptr;
    auto* node = m_owner ? static_cast<ICioNode*>(m_owner->QueryInterface("ICioNode", &part)) : nullptr;
    if (m_rig && node) {
        m_rig->SetNode(node);
        m_rig->Resolve();
    }
    if (m_customSettings) {
        m_customSettings->SetOwner(m_owner);
        m_customSettings->Resolve();
    }
    for (int i = 0; i < m_properties.GetCount(); ++i) {
        if (!m_properties[i])
            continue;
        m_properties[i]->SetHolder(m_owner);
        m_properties[i]->Resolve();
    }
}
