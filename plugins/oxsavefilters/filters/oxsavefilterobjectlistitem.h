#pragma once

#include "oxsavefilterlistitem.h"

#include <QString>
#include <utility>

// A row of one scene object, placed as any row is. It shows the texts that
// `Row::rowTexts` gives for the object (its label and name) as they were
// when the row was made; a row of no object shows nothing.
template <class Row, class Object, int RowType> class OxSaveFilterObjectListItem : public OxSaveFilterListItem {
public:
    enum { Rtti = RowType };

    OxSaveFilterObjectListItem(QTreeWidgetItem* parent, QTreeWidgetItem* after, Object* object, CheckType checkType)
        : OxSaveFilterListItem(parent, after, checkType, Rtti), m_object(object)
    {
        showObject();
    }
    OxSaveFilterObjectListItem(QTreeWidgetItem* parent, Object* object, CheckType checkType)
        : OxSaveFilterListItem(parent, checkType, Rtti), m_object(object)
    {
        showObject();
    }
    OxSaveFilterObjectListItem(QTreeWidget* list, Object* object, CheckType checkType)
        : OxSaveFilterListItem(list, checkType, Rtti), m_object(object)
    {
        showObject();
    }

protected:
    Object* object() const { return m_object; }

private:
    void showObject()
    {
        if (!m_object)
            return;
        const std::pair<QString, QString> texts = Row::rowTexts(*m_object);
        showTexts(texts.first, texts.second);
    }

    Object* m_object;
};
