#pragma once

#include "oxcore_export.h"

#include <QObject>
#include <QPointer>
#include <QString>

class OxListView;
class OxQ3CheckListItem;
class QTreeWidget;

// A row with a check box or radio button of an OxListView, as scripts make
// it: `new OxCheckListItem( listOrParentRow, text, OxCheckListItem.CheckBox )`.
// The row belongs to its list; this is the script's handle on it and reads as
// empty once the list is gone.
class OXCORE_EXPORT OxCheckListItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ getText WRITE setText)
    Q_PROPERTY(bool on READ isOn WRITE setOn)
    Q_PROPERTY(int state READ getState WRITE setState)
public:
    // The check types and states of the forms kit's check item.
    enum CheckType { RadioButton = 0, CheckBox = 1, RadioButtonController = 2, CheckBoxController = 3 };
    Q_ENUM(CheckType)
    enum ToggleState { Off = 0, NoChange = 1, On = 2 };
    Q_ENUM(ToggleState)

    OxCheckListItem(OxListView* list, const QString& text, CheckType checkType);
    OxCheckListItem(OxCheckListItem* parent, const QString& text, CheckType checkType);

    QString getText() const;
    void setText(const QString& text);
    bool isOn() const;
    void setOn(bool on);
    int getState() const;
    void setState(int state);

    Q_INVOKABLE int childCount() const;
    // The text of another column than the first.
    Q_INVOKABLE QString columnText(int column) const;
    Q_INVOKABLE void setColumnText(int column, const QString& text);
    // Lets the user edit the row's texts in place.
    Q_INVOKABLE void setRenameEnabled(bool enabled);
    // False once the list is gone; rows cannot be made under it then.
    bool hasRow() const { return row(); }

private:
    OxCheckListItem(QTreeWidget* list, OxQ3CheckListItem* item, const QString& text);
    // The row while its list lives, else null.
    OxQ3CheckListItem* row() const;

    QPointer<QTreeWidget> m_list;
    OxQ3CheckListItem* m_item;
};
