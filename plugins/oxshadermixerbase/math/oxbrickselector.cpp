/*
 * Keeps one enum property of a brick, whether add() made it or setPointer() received it, and has
 * its changes invalidate the brick's files. Both routes end in watch(), while selectedItem() turns
 * the property's value back into an entry of the list given at construction.
 */
#include "oxbrickselector.h"

#include "oxassertcast.h"
#include "oxoutfile.h"
#include "oxselectorindex.h"
#include "oxshaderbrick.h"
#include "oxtypedinputs.h"

OxBrickSelector::OxBrickSelector(OxShaderBrick* brick, short sectionId, const QStringList& items, short pointerIndex)
    : m_brick(brick), m_sectionId(sectionId), m_pointerIndex(pointerIndex), m_items(items)
{
}

void OxBrickSelector::add(const QString& name, const QString& label)
{
    m_selector = OxTypedInputs::addSelector(*m_brick, name, label, m_items);
    watch();
}

QString OxBrickSelector::selectedItem() const
{
    return m_items.value(OxSelectorIndex::checked(m_selector, m_items.size(), m_brick->getPreferredName()));
}

void OxBrickSelector::setPointer(short index, OxBase* object)
{
    if (index != m_pointerIndex)
        return;
    auto* selector = OxAssertCast<OxEnumProperty>(object);
    // A replaced selector must no longer invalidate the brick, so it is disconnected before the
    // pointer moves on.
    if (m_selector && m_selector != selector)
        QObject::disconnect(m_selector, nullptr, m_brick, nullptr);
    m_selector = selector;
    watch();
}

void OxBrickSelector::write(OxOutFile* file) const
{
    file->startSection(m_sectionId);
    writePointer(file);
    file->endSection();
}

void OxBrickSelector::writePointer(OxOutFile* file) const
{
    file->writePointer(m_selector, m_pointerIndex);
}

void OxBrickSelector::watch()
{
    // The unique connection keeps a selector that is set twice from invalidating twice per change.
    if (m_selector)
        QObject::connect(m_selector, &OxProperty::currentValueChanged, m_brick, &OxShaderBrick::invalidateFiles,
                         Qt::UniqueConnection);
}
