#pragma once

#include "oxmorphsourceitem.h"

// A yes/no option row: "yes" or "no" in column 1, chosen from a menu.
// Every setOn writes the row's option, also when the value stays.
class OxMorphSourceBoolItem : public OxMorphSourceItem {
public:
    // The option set's getter and setter of the row's option.
    using Reader = bool (OxQuillen::*)() const;
    using Writer = void (OxQuillen::*)(bool);

    // A row that shows "no" until its subclass sets the option's value.
    OxMorphSourceBoolItem(QTreeWidgetItem* parent, OxQuillen* options, int kind, const QString& label, const QString& elementName,
                          Writer writer);
    // A row with nothing of its own: it shows the option's value from the start.
    OxMorphSourceBoolItem(QTreeWidgetItem* parent, OxQuillen* options, int kind, const QString& label, const QString& elementName,
                          Reader reader, Writer writer);

    bool isOn() const { return m_on; }
    virtual void setOn(bool on);

    // The yes/no menu of an enabled row; a dismissed menu gives "no".
    void editValue(const QPoint& pos, int col) override;
    QString valueText() const override;
    void setValueText(const QString& text) override;

private:
    Writer m_writer;
    bool m_on = false;
};
