#pragma once

#include "oxbasicdialog.h"
#include "portlistrow.h"

#include <memory>

#include <QList>

class BlockWorkingCopy;
class OxDynamicDivider;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QTreeWidget;
class QVBoxLayout;
class TShaderBlock;
class TShaderInOutBase;
class TShaderInput;
class TShaderOutput;

// What the function and macro editors share: the port list and the port's
// fields above a divider, a code area below it, and the editing itself.
// Every edit goes into a working copy of the block; the destructor writes it
// back after OK, keeping the connections of the ports that kept their
// identity and type. The editors supply their code fields and how a port's
// class text maps to direction and flags.
class OxUserBlockEditorDlg : public OxBasicDialog {
    Q_OBJECT
public:
    using TMyListViewItem = PortListRow;

    // What tells the forms apart besides their own parts; the texts are
    // translated when shown.
    struct FormTexts {
        const char* objectName; // also names the debug warnings
        const char* caption;
        QList<const char*> classes;
        const char* resultLabel;
    };

    ~OxUserBlockEditorDlg() override;

    // Whether the fields hold edits not yet applied to the working copy.
    bool fieldsDiffer() const;
    // Applies the fields to `port`, else (with checks and questions) to the
    // current row's port; false when a check or an answer refused.
    bool applyFields(TShaderInOutBase* port = nullptr);
    // Loads the list (rebuilt, or only `row`'s texts) and the fields of the row shown.
    void refreshList(TMyListViewItem* row, bool rebuild);

    TShaderBlock* workBlock() const { return m_workBlock; }
    bool isAccepted() const { return m_accepted; }

    OxDynamicDivider* m_divider;
    QTreeWidget* m_propertiesLV;
    QGroupBox* shaderAttribs;
    QLabel* m_typeLabel;
    QComboBox* fclass;
    QComboBox* ftype;
    QLabel* m_variableLabel;
    QLineEdit* fname;
    QCheckBox* frequired;
    QLabel* m_nameLabel;
    QLineEdit* fcaption;
    QLabel* m_labelLabel;
    QLineEdit* flabel;
    QLabel* m_defaultLabel;
    QLineEdit* fdefault;
    QPushButton* fnew;
    QPushButton* fremove;
    QLabel* m_requiredFunctionLabel;
    QLineEdit* freqblocks;
    QLabel* m_resultLabel;
    QComboBox* fresult;

public Q_SLOTS:
    virtual void OxDialog_destroyed(QObject* object);
    virtual void updateParameterWidgets(int index);
    virtual void languageChange();

    // OK and Cancel: the dialog stays open when pending edits cannot be applied.
    void accept() override;
    void reject() override;
    void doAccept();
    void doReject();
    void doModify();
    void currentChanged(QTreeWidgetItem* row);
    void doNew();
    void doDelete();

protected:
    OxUserBlockEditorDlg(QWidget* parent, const FormTexts& texts);

    // The form's own parts are in place: texts, the hint-based size.
    void finishForm();
    // Puts the required-blocks label and field into `row` and the row below.
    void placeRequiredBlocks(int row);
    // Takes the working copy of `block`, which must have its result output;
    // `caption` gets the block's name and `variablePattern` checks what may
    // be typed as a variable. The insert menus of the code fields show the copy.
    void beginEditing(TShaderBlock* block, const QString& caption, const QString& variablePattern);

    // The class text shown for `port`, and whether the class shown makes an output.
    virtual QString classTextOf(const TShaderInOutBase* port) const = 0;
    virtual bool classMakesOutput() const = 0;
    // Writes the class and "Required" into the flags of the applied port.
    virtual void applyClassFlags(TShaderInOutBase* port) const = 0;
    // The buttons of the Yes/No questions of an apply.
    virtual QStringList applyAnswers() const;
    // An apply, "New" or "Delete" changed the working copy.
    virtual void workCopyChanged() {}

    // A code editor and the block text it edits.
    struct CodeField {
        QTextEdit* editor;
        QString TShaderBlock::*text;
    };

    QGridLayout* m_parameterGrid;
    QVBoxLayout* m_codeLayout;

    // The working copy with the block's ports beside their copies; made by beginEditing.
    std::unique_ptr<BlockWorkingCopy> m_work;
    TShaderBlock* m_workBlock = nullptr;
    bool m_accepted = false;
    bool m_refreshing = false;
    TMyListViewItem* m_currentItem = nullptr;
    // The block-level fields beyond the required blocks and the result type,
    // set by the editors before beginEditing.
    QList<CodeField> m_codeFields;
    QLineEdit* m_resultNameField = nullptr;

private:
    TMyListViewItem* currentRow() const;
    int portNumber(const TShaderInOutBase* port) const;
    void writeRow(TMyListViewItem* row) const;
    void loadFields(const TShaderInOutBase* port);
    bool blockTextsDiffer() const;
    bool answeredYesToApply(const QString& caption, const QString& text) const;
    bool pendingEditsSettled();

    const FormTexts& m_texts;
};
