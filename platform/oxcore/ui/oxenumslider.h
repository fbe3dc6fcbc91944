#pragma once

#include "oxcore_export.h"
#include "oxslider.h"

#include <QStringList>

// A slider that steps through named items. valueChanged is emitted for the
// user's changes (drag, typed item name), not for setIndex.
class OXCORE_EXPORT OxEnumSlider : public OxSlider {
    Q_OBJECT
public:
    explicit OxEnumSlider(QWidget* parent = nullptr, const QString& name = QString());

    // Appends an item; returns its index.
    int addItem(const QString& text);
    void renameItem(int index, const QString& text);
    void removeItem(int index);
    void clear();
    int getNumValues() const { return m_items.size(); }
    QString getItem(int index) const { return m_items.value(index); }
    // -1 when there are no items.
    int getIndex() const { return m_index; }

public Q_SLOTS:
    void setIndex(int index);

Q_SIGNALS:
    void valueChanged(int index);

protected:
    OX_SLIDER_VALUE_HOOKS

private:
    void userSetIndex(int index);
    QStringList m_items;
    int m_index = -1;
    int m_dragStart = -1;
};
