/*
 * Keeps an ordered list of style names and the index of the current one. Lookups go through
 * QStringList::value(), so an index outside the list gives an empty string. A switch is announced
 * only when asked for, whereas loading sets the index directly, with neither signal nor undo step.
 */
#include "optstylecategory.h"

#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxundostackhold.h"

OptStyleCategory::OptStyleCategory() = default;

void OptStyleCategory::addStyle(const QString& name)
{
    m_styles.append(name);
}

QString OptStyleCategory::getStyle(int index) const
{
    return m_styles.value(index);
}

void OptStyleCategory::setCurrentStyle(int index, bool doUpdate)
{
    if (index < 0 || index >= m_styles.size() || index == m_current)
        return;
    m_current = index;
    if (!doUpdate)
        return;
    // The hold opens before the signal so that what connected slots do falls inside the one undo
    // step. m_current has already changed, so slots that ask for the current style get the new
    // one.
    OxUndoStackHold hold;
    emit currentStyleChanged();
    hold.accept(QStringLiteral("Style Switch"));
}

void OptStyleCategory::setCurrentStyle(int index)
{
    setCurrentStyle(index, true);
}

QString OptStyleCategory::getCurrentStyle() const
{
    return m_styles.value(m_current);
}

void OptStyleCategory::save(OxOutFile* file)
{
    file->startSection(SectionStyles);
    file->writeInt(m_styles.size());
    for (const QString& style : m_styles)
        file->writeString(style);
    file->endSection();
    file->writeIntSection(SectionCurrentStyle, m_current);
    OxBase::save(file);
}

bool OptStyleCategory::loadSection(OxInFile* file, short id)
{
    switch (id) {
    case SectionStyles: {
        // Nothing is reserved from the count: each read is bounded by the
        // section, so a damaged count fails the load.
        const int count = file->readInt();
        for (int i = 0; i < count; ++i)
            addStyle(file->readString());
        return true;
    }
    case SectionCurrentStyle:
        m_current = file->readInt();
        return true;
    default:
        return OxBase::loadSection(file, id);
    }
}
