#include "oxselectorbrick.h"

#include "oxassertcast.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxselectorindex.h"

OxSelectorBrick::OxSelectorBrick(short sectionId, const QStringList& items) : m_sectionId(sectionId), m_items(items) {}

void OxSelectorBrick::addSelector(const QString& name, const QString& label)
{
    m_selector = new OxEnumProperty(name, false, false);
    for (const QString& item : m_items)
        m_selector->addItem(item);
    if (!label.isEmpty())
        m_selector->setLabel(label);
    addProperty(m_selector);
    watchSelector();
}

QString OxSelectorBrick::selectedItem() const
{
    return m_items.value(OxSelectorIndex::checked(m_selector, m_items.size(), getPreferredName()));
}

bool OxSelectorBrick::loadSection(OxInFile* file, short id)
{
    if (id != m_sectionId)
        return OxShaderBrick::loadSection(file, id);
    file->readPointer();
    return true;
}

void OxSelectorBrick::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id != m_sectionId) {
        OxShaderBrick::setPointer(file, id, index, object);
        return;
    }
    if (index != 0)
        return;
    m_selector = OxAssertCast<OxEnumProperty>(object);
    watchSelector();
}

void OxSelectorBrick::save(OxOutFile* file)
{
    OxShaderBrick::save(file);
    file->startSection(m_sectionId);
    file->writePointer(m_selector, 0);
    file->endSection();
}

void OxSelectorBrick::watchSelector()
{
    if (m_selector)
        connect(m_selector, &OxProperty::currentValueChanged, this, &OxShaderBrick::invalidateFiles, Qt::UniqueConnection);
}
