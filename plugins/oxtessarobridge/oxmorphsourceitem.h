#pragma once

#include "oxq3listitem.h"

#include <QObject>
#include <QPoint>
#include <QString>

class OxQuillen;

// An option row under a morph source: shows one option of the source's
// OxQuillen in column 1, lets the user change it and writes the change
// straight into the option set. Configuration files store a row through its
// element name and value text. Rows are not selectable; a new row becomes
// the first child of its parent, so a parent makes its children in reverse.
class OxMorphSourceItem : public QObject, public OxQ3ListItem {
    Q_OBJECT
public:
    enum { Rtti = 52685 };
    // The row kinds, as itemType gives them.
    enum Kind {
        NameKind,
        GroupKind,
        ControlKind,
        ControlNodeKind,
        ControlPropertyKind,
        CustomValueSwitchKind,
        CustomValueKind,
        CustomLabelSwitchKind,
        CustomLabelKind,
        HideSecondaryKind,
        ReverseKind,
        OverrideKind,
        OrderingKind,
        KyExportKind,
        IgnoredInvisibleKind,
        WeldedGeometryKind,
        RemovedUnusedKind,
        PoseKind,
        ErcTypeKind,
        CleanUpKind
    };

    // `kind` is the row's code, `label` its translated column 0.
    OxMorphSourceItem(QTreeWidgetItem* parent, OxQuillen* options, int kind, const QString& label, const QString& elementName);

    // Changes the value on a request at the screen point `pos` over column
    // `col`: here, the inline edit of a column that allows it.
    virtual void editValue(const QPoint& pos, int col);
    virtual int itemType() const { return m_kind; }
    virtual QString elementName() const { return m_elementName; }
    // The value as configuration text: column 1 unless a row says otherwise.
    virtual QString valueText() const { return text(1); }
    virtual void setValueText(const QString& text);

    // A click on the current row begins the inline edit of column 1.
    void activate();
    bool renameEnabled(int column) const { return column == 1 && m_renameValue; }
    void startRename(int column);
    // An accepted inline edit (the delegate's EditRole) reaches okRename.
    void setData(int column, int role, const QVariant& value) override;

    void setEnabled(bool enabled) { setDisabled(!enabled); }
    bool isEnabled() const { return !isDisabled(); }

    // Makes the seven option rows of a source row, top to bottom "Nuvora
    // Exported:", "Name:", "Property Group:", "Create Control Property:",
    // "Reverse Deformations:", "Apply After Joint Binding:", "Overwrite Existing:".
    static void addOptionRows(QTreeWidgetItem* sourceRow, OxQuillen* options);

protected:
    OxQuillen* options() const { return m_options; }
    // Lets the user edit column 1 in place.
    void setRenameValue(bool enabled);
    virtual void okRename(int column);

private:
    OxQuillen* m_options;
    int m_kind;
    QString m_elementName;
    bool m_renameValue = false;
};
