#pragma once

#include "oxcore_export.h"

#include "oxq3listitem.h"

// A row with a check box or radio button in column 0, of one of Qt 3's four
// check types. A check-box controller shows the state of its children (On
// when all are on, Off when all are off, NoChange, drawn partly checked,
// between), sets them all when set on or off, and follows their changes. A
// radio controller keeps at most one of its radio-button children on.
// Clicks in the list reach setState through the check-state data.
class OXCORE_EXPORT OxQ3CheckListItem : public OxQ3ListItem {
public:
    enum CheckType { RadioButton = 0, CheckBox = 1, RadioButtonController = 2, CheckBoxController = 3 };
    enum ToggleState { Off = 0, NoChange = 1, On = 2 };

    OxQ3CheckListItem(QTreeWidget* list, CheckType checkType, int type);
    OxQ3CheckListItem(QTreeWidgetItem* parent, CheckType checkType, int type);
    OxQ3CheckListItem(QTreeWidgetItem* parent, QTreeWidgetItem* after, CheckType checkType, int type);

    CheckType checkType() const { return m_checkType; }
    ToggleState state() const { return m_state; }
    void setState(ToggleState state);
    bool isOn() const { return m_state == On; }
    void setOn(bool on) { setState(on ? On : Off); }
    // Whether a frame reading the row takes it: every state but Off.
    static bool isChosen(ToggleState state) { return state != Off; }
    bool isChosen() const { return isChosen(m_state); }

    void setData(int column, int role, const QVariant& value) override;

private:
    void init();
    // Shows `state` without passing it on.
    void showState(ToggleState state);
    OxQ3CheckListItem* parentCheckItem() const;
    OxQ3CheckListItem* checkChild(int index) const;
    // A check-box controller takes the state its children give.
    void followChildren();

    CheckType m_checkType;
    ToggleState m_state = Off;
    bool m_passing = false;
};
