#pragma once

#include "blockworkingcopy.h"
#include "oxshaderrendertimedlg.h"
#include "portlistrow.h"

class TRenderTimeBlock;
class TShaderInOutBase;

// The render-time block editor: the block's tokens (its inputs), its
// attributes (its outputs after "Script") and its script. Edits go into a
// working copy; destroying an accepted dialog writes the copy back, and the
// ports that kept their side and type keep their connections.
class OxRenderTimeScriptDlg : public OxShaderRenderTimeDlg {
    Q_OBJECT
public:
    using TMyListViewItem = PortListRow;

    OxRenderTimeScriptDlg(TRenderTimeBlock* block, QWidget* parent);
    ~OxRenderTimeScriptDlg() override;

    // Runs the editor on the block; true when it was accepted with edits.
    static bool run(TShaderBlock* block, QWidget* parent);

    // True when the dialog was accepted and an edit was made.
    bool modified() const { return m_accepted && m_modified; }
    bool isAccepted() const { return m_accepted; }
    TShaderBlock* workBlock() const { return m_work.copy(); }

    // Loads the list (rebuilt, or only `row`'s texts) and the fields of the row shown.
    void refreshList(TMyListViewItem* row, bool rebuild);
    // Whether the fields differ from the current port or the script.
    bool valuesModified() const;
    // Applies the fields to `port` (a new one), else, after the checks and
    // questions, to the current row's port; false when one refused.
    bool applyValues(TShaderInOutBase* port = nullptr);

public Q_SLOTS:
    // OK and Cancel; edits that cannot be applied keep the dialog open.
    void accept() override;
    void reject() override;
    void doAccept();
    void doReject();
    void doModify();
    void currentChanged(QTreeWidgetItem* item);
    void classChanged(int index);
    void doNew();
    void doDelete();

private:
    TShaderInOutBase* currentPort() const;
    bool attributeClassShown() const;
    int portNumber(const TShaderInOutBase* port) const;
    void writeRow(TMyListViewItem* row) const;
    void loadFields(const TShaderInOutBase* port);
    void showClass(bool attribute);
    // "Values Modified": true when the answer is "Apply".
    bool askApply() const;
    bool confirmTypeChange(TShaderInOutBase* port);

    BlockWorkingCopy m_work;
    bool m_modified = false;
    bool m_accepted = false;
    bool m_busy = false;
    TMyListViewItem* m_currentItem = nullptr;
};
