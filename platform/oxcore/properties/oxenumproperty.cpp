/*
 * Keeps a list of item names beside an integer value that indexes it. Adding, removing or clearing
 * items goes through itemsUpdated, which fits the value range to the list before announcing the
 * change. The names are saved in their own section ahead of the integer property's data.
 */
#include "oxenumproperty.h"
#include "oxreaderror.h"

#include "oxinfile.h"
#include "oxoutfile.h"

OxEnumProperty::OxEnumProperty(const QString& name, bool canAnimate, bool isUserProperty)
    : OxIntProperty(name, canAnimate, isUserProperty)
{
    setIsClamped(true);
    setMinMaxDouble(0, 0);
}

QString OxEnumProperty::getWidgetClass() const
{
    return QStringLiteral("OxEnumPropertyWgt");
}

void OxEnumProperty::itemsUpdated()
{
    // Three items give the range 0 to 2; an empty list gives 0 to 0 rather than an upper limit of
    // -1.
    setMinMaxDouble(0, qMax(0, m_items.size() - 1));
    emit itemsChanged();
}

int OxEnumProperty::addItem(const QString& text, int index)
{
    // Any index outside the list appends: with three items, both -1 and 7 become 3.
    if (index < 0 || index > m_items.size())
        index = m_items.size();
    m_items.insert(index, text);
    itemsUpdated();
    return index;
}

bool OxEnumProperty::renameItem(int index, const QString& text)
{
    if (index < 0 || index >= m_items.size())
        return false;
    m_items[index] = text;
    // The item count is unchanged, so the range needs no update.
    emit itemsChanged();
    return true;
}

bool OxEnumProperty::removeItem(int index)
{
    if (index < 0 || index >= m_items.size())
        return false;
    m_items.removeAt(index);
    itemsUpdated();
    return true;
}

void OxEnumProperty::removeAllItems()
{
    m_items.clear();
    itemsUpdated();
}

void OxEnumProperty::save(OxOutFile* file)
{
    file->startSection(SectionItems);
    file->writeInt(m_items.size());
    for (const QString& item : qAsConst(m_items))
        file->writeString(item);
    file->endSection();
    OxIntProperty::save(file);
}

bool OxEnumProperty::loadSection(OxInFile* file, short id)
{
    if (id != SectionItems)
        return OxIntProperty::loadSection(file, id);
    const int count = file->readInt();
    m_items.clear();
    for (int i = 0; i < count && !file->atSectionEnd(); ++i)
        m_items << file->readString();
    // The loop stops at the section's end, so a count of 5 with only three strings stored throws
    // here, as does a negative count.
    if (m_items.size() != count)
        throw OxReadError(QStringLiteral("Items of %1 are incomplete").arg(getName()));
    return true;
}
