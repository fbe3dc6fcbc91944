#pragma once

#include "oxshaderfunctiondlg.h"

#include <QList>
#include <QTreeWidgetItem>

class TShaderBlock;
class TShaderInOutBase;
class TShaderInput;
class TShaderOutput;

// The function-block editor. Every edit goes into a working copy of the
// block; the destructor writes it back after OK, keeping the connections of
// the ports that kept their identity and type.
class OxFunctionParameterDlg : public OxShaderFunctionDlg {
    Q_OBJECT
public:
    // One row of the port list.
    class TMyListViewItem : public QTreeWidgetItem {
    public:
        explicit TMyListViewItem(TShaderInOutBase* port) : m_port(port) {}
        TShaderInOutBase* m_port;
    };

    // The block must have its result output (output 0).
    OxFunctionParameterDlg(TShaderBlock* block, QWidget* parent);
    ~OxFunctionParameterDlg() override;

    // Whether the fields hold edits not yet applied to the working copy.
    bool fieldsDiffer() const;
    // Applies the fields to `port`, else (with checks and questions) to the
    // current row's port; false when a check or an answer refused.
    bool applyFields(TShaderInOutBase* port = nullptr);
    // Loads the list (rebuilt, or only `row`'s texts) and the fields of the row shown.
    void refreshList(TMyListViewItem* row, bool rebuild);

    TShaderBlock* workBlock() const { return m_workBlock; }
    bool isAccepted() const { return m_accepted; }

public Q_SLOTS:
    // OK and Cancel: the dialog stays open when pending edits cannot be applied.
    void accept() override;
    void reject() override;
    void doAccept();
    void doReject();
    void doModify();
    void currentChanged(QTreeWidgetItem* row);
    void doNew();
    void doDelete();

private:
    TMyListViewItem* currentRow() const;
    int portNumber(const TShaderInOutBase* port) const;
    void writeRow(TMyListViewItem* row) const;
    void loadFields(const TShaderInOutBase* port);
    void writeBack();

    TShaderBlock* m_editBlock;
    TShaderBlock* m_workBlock;
    bool m_accepted = false;
    QList<TShaderInput*> m_sourceInputs;
    QList<TShaderInput*> m_copyInputs;
    QList<TShaderOutput*> m_sourceOutputs;
    QList<TShaderOutput*> m_copyOutputs;
    bool m_refreshing = false;
    TMyListViewItem* m_currentItem = nullptr;
};
