#pragma once

#include "vdshaderpropertiesdlg.h"

#include <QList>

class ParameterListViewItem;
class QTreeWidgetItem;
class TParameterBlock;
class TShaderBlock;
class TShaderOutput;

// Lists, adds, edits, retypes, reorders and deletes the parameters of a
// user-parameter block. Every edit goes to a working copy; destroying an
// accepted dialog writes the copy back into the block, connections kept for
// the parameters that kept their type.
class TParameterDlg : public VdShaderPropertiesDlg {
    Q_OBJECT
public:
    TParameterDlg(TParameterBlock* block, QWidget* parent);
    ~TParameterDlg() override;

    // True for an accepted dialog with edits.
    bool modified() const { return accepted && isModified; }
    TParameterBlock* workingCopy() const { return copy; }
    ParameterListViewItem* itemOf(const TShaderOutput* parameter) const;

    // The canvas's dialog for a parameter block; true when the block changed.
    static bool run(TShaderBlock* block, QWidget* parent);

public slots:
    // OK: applies the current parameter's edits; a refused edit keeps the dialog open.
    void doAccept();
    // Cancel: asks whether to apply the current parameter's edits, and with them all others.
    void doReject();
    void doModify();
    void doMoveUp();
    void doMoveDown();
    void doMoveTop();
    void doMoveBottom();
    void currentChanged(QTreeWidgetItem* item);
    void doMustMap();
    void doNew();
    void doDelete();
    void shaderTypeChanged(QString typeText);
    void accept() override;
    void reject() override;

private:
    TShaderOutput* currentParameter() const;
    void refreshList(ParameterListViewItem* row, bool rebuild);
    void rebuildRows(TShaderOutput* shown);
    void updateButtons();
    void updateItemAfterApply(ParameterListViewItem* row, TShaderOutput* parameter);
    bool attributesModified() const;
    bool applyAttributes();
    bool askApplyChanges() const;
    // Moves the current parameter to `index` of the copy's outputs.
    void moveCurrentTo(int index);
    // The nearest index from the current one in `step` whose output is no map; -1 without one.
    int nearestUnmapped(int step) const;

    TParameterBlock* block;
    TParameterBlock* copy;
    QList<TShaderOutput*> originals;
    QList<TShaderOutput*> copies;
    bool isModified = false;
    bool accepted = false;
    bool busy = false;
    ParameterListViewItem* currentRow = nullptr;
};
