#pragma once

#include "oxintproperty.h"

#include <QStringList>

// A choice among named items; the value is the index of the current item.
class OXCORE_EXPORT OxEnumProperty : public OxIntProperty {
    Q_OBJECT
public:
    explicit OxEnumProperty(const QString& name = QString(), bool canAnimate = false, bool isUserProperty = false);

    QString getWidgetClass() const override;
    // Inserts at `index` (appends when -1); returns the item's index.
    Q_INVOKABLE int addItem(const QString& text, int index = -1);
    Q_INVOKABLE bool renameItem(int index, const QString& text);
    Q_INVOKABLE bool removeItem(int index);
    Q_INVOKABLE void removeAllItems();
    Q_INVOKABLE int getNumItems() const { return m_items.size(); }
    Q_INVOKABLE QString getItem(int index) const { return m_items.value(index); }
    Q_INVOKABLE int findItem(const QString& text) const { return m_items.indexOf(text); }
    Q_INVOKABLE QString getStringValue() const { return m_items.value(getValue()); }

    OX_SAVES_SECTIONS

    enum EnumSection : short { SectionItems = 30 };

Q_SIGNALS:
    void itemsChanged();

protected:
    bool interpolatesKeys() const override { return false; }

private:
    void itemsUpdated();
    QStringList m_items;
};
