/*
 * Creates the row for one geometry file, fills its own option set from the path and adds the rows
 * that edit that set.
 */
#include "oxmorphfileitem.h"

#include "oxfileio.h"
#include "oxmorphsourceitem.h"

OxMorphFileItem::OxMorphFileItem(QTreeWidget* list, const QString& path) : OxMorphFileItem(list, path, Rtti) {}

OxMorphFileItem::OxMorphFileItem(QTreeWidget* list, const QString& path, int type) : OxQ3ListItem(list, type)
{
    setText(0, OxFileIO::getShortFileName(path));
    setText(1, path);
    m_options.setFilename(path);
    m_options.setMorphName(OxFileIO::getBaseFileName(path));
    m_options.setMorphGroup(QStringLiteral("Morphs/Quillen"));
    // Comes last, because rows such as the group row read their starting text from the options
    // while being built.
    OxMorphSourceItem::addOptionRows(this, &m_options);
}
