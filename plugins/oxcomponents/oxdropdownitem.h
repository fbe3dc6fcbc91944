#pragma once

#include <QComboBox>
#include <QModelIndex>
#include <QObject>
#include <QPointer>

class OxDropDownView;

// One level of a drop-down view: a combo box listing the children of one
// model index after the prompt entry.
class OxDropDownItem : public QObject {
    Q_OBJECT
public:
    OxDropDownItem(OxDropDownView* view, int itemIndex, const QModelIndex& parentIndex);
    // Deletes the combo box later, so one whose signal is being handled stays valid.
    ~OxDropDownItem() override;

    QComboBox* getCombo() const { return m_combo; }
    QModelIndex getParentIndex() const { return m_parentIndex; }

public Q_SLOTS:
    void currentIndexChanged(int index);

private:
    OxDropDownView* m_view;
    int m_itemIndex;
    // Guarded: the view may be gone, with its combo boxes, before a
    // level deleted later is.
    QPointer<QComboBox> m_combo;
    QPersistentModelIndex m_parentIndex;
};
