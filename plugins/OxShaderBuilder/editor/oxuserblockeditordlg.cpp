/*
 * Edits one user block through a working copy. Each port has a list row, and the fields show the
 * current row's port, while result type, required blocks and code belong to the whole block. A
 * derived constructor ends with finishForm(); beginEditing() then makes the copy. applyFields()
 * carries values from the fields to the copy, refreshList() carries them back to list and fields,
 * and the destructor writes an accepted copy to the real block. Because a refresh overwrites the
 * fields, pending edits are settled before another row is shown.
 */
#include "oxuserblockeditordlg.h"

#include "blockworkingcopy.h"
#include "editorforms.h"
#include "oxapp.h"
#include "oxdynamicdivider.h"
#include "oxmessagebox.h"
#include "parameternamerules.h"
#include "tmyftextedit.h"
#include "tshaderblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExpValidator>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

using editorforms::named;
using editorforms::setEntries;

namespace {

const QString variableFieldLabel = QStringLiteral("Variable Name");

QWidget* editorBoxParent()
{
    return oxApp ? oxApp->getDialogParent() : nullptr;
}

// A Yes/No question with `answers`; true unless the answer is the second.
bool answeredYes(const QString& caption, const QString& text, const QStringList& answers)
{
    // With {"Yes", "No"}, index 0 gives true and 1 gives false, so callers must put the refusal
    // second.
    return OxMessageBox::askChoice(QMessageBox::Information, editorBoxParent(), caption, text, answers, 0) != 1;
}

// Selects the entry with `text`, or shows `text` in place of the current entry.
void showInCombo(QComboBox* box, const QString& text)
{
    const int index = box->findText(text);
    if (index >= 0)
        box->setCurrentIndex(index);
    else
        box->setItemText(box->currentIndex(), text);
}

QString portTypeName(const TShaderInOutBase* port)
{
    return QLatin1String(rslTypeName(port->type));
}

// Null gives false too, just like an input.
bool isOutputPort(const TShaderInOutBase* port)
{
    return dynamic_cast<const TShaderOutput*>(port) != nullptr;
}

// Inputs and outputs share one set of variable names, so both sides are searched.
bool usesVariable(const TShaderBlock* block, const QString& variable)
{
    return block->findInputByVariable(variable) || block->findOutput(variable, true);
}

// Clears `m_refreshing` on every way out.
struct RefreshScope {
    explicit RefreshScope(bool& flag) : flag(flag) { flag = true; }
    ~RefreshScope() { flag = false; }
    bool& flag;
};

QLabel* rightAlignedFieldLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

// Lays out what the derived forms share: the list in grid row 0, the attribute box in column 0 of
// rows 1 to 7, the buttons in row 1 and the result type in rows 6 and 7. Columns 1 and 2 of rows 2
// to 5 stay free for placeRequiredBlocks() and a derived form's own fields. The texts are left to
// finishForm().
OxUserBlockEditorDlg::OxUserBlockEditorDlg(QWidget* parent, const FormTexts& texts)
    : OxBasicDialog(parent, QString()), m_texts(texts)
{
    setObjectName(QLatin1String(texts.objectName));
    setSizeGripEnabled(true);

    auto* upper = named(new QWidget, "layout7");
    m_parameterGrid = new QGridLayout(upper);
    m_parameterGrid->setContentsMargins(0, 0, 0, 0);
    m_propertiesLV = named(new QTreeWidget(upper), "m_propertiesLV");
    m_propertiesLV->setRootIsDecorated(false);
    m_propertiesLV->setSortingEnabled(false);
    m_propertiesLV->setAllColumnsShowFocus(true);
    m_propertiesLV->header()->setStretchLastSection(true);
    m_propertiesLV->setMinimumHeight(100);
    m_parameterGrid->addWidget(m_propertiesLV, 0, 0, 1, 3);

    shaderAttribs = named(new QGroupBox(upper), "shaderAttribs");
    shaderAttribs->setMinimumSize(250, 150);
    auto* attributes = new QGridLayout(shaderAttribs);
    attributes->setContentsMargins(5, 5, 5, 5);
    attributes->setSpacing(5);
    attributes->setAlignment(Qt::AlignTop);
    m_typeLabel = rightAlignedFieldLabel(shaderAttribs, "m_typeLabel");
    fclass = named(new QComboBox(shaderAttribs), "fclass");
    ftype = named(new QComboBox(shaderAttribs), "ftype");
    m_variableLabel = rightAlignedFieldLabel(shaderAttribs, "m_variableLabel");
    fname = named(new QLineEdit(shaderAttribs), "fname");
    frequired = named(new QCheckBox(shaderAttribs), "frequired");
    m_nameLabel = rightAlignedFieldLabel(shaderAttribs, "m_nameLabel");
    fcaption = named(new QLineEdit(shaderAttribs), "fcaption");
    m_labelLabel = rightAlignedFieldLabel(shaderAttribs, "m_labelLabel");
    flabel = named(new QLineEdit(shaderAttribs), "flabel");
    m_defaultLabel = rightAlignedFieldLabel(shaderAttribs, "m_defaultLabel");
    fdefault = named(new QLineEdit(shaderAttribs), "fdefault");
    attributes->addWidget(m_typeLabel, 0, 0);
    attributes->addWidget(fclass, 0, 1);
    attributes->addWidget(ftype, 0, 2);
    attributes->addWidget(m_variableLabel, 1, 0);
    attributes->addWidget(fname, 1, 1);
    attributes->addWidget(frequired, 1, 2);
    attributes->addWidget(m_nameLabel, 2, 0);
    attributes->addWidget(fcaption, 2, 1);
    attributes->addWidget(m_labelLabel, 3, 0);
    attributes->addWidget(flabel, 3, 1);
    attributes->addWidget(m_defaultLabel, 4, 0);
    attributes->addWidget(fdefault, 4, 1, 1, 2);
    m_parameterGrid->addWidget(shaderAttribs, 1, 0, 7, 1);

    fnew = named(new QPushButton(upper), "fnew");
    fremove = named(new QPushButton(upper), "fremove");
    m_requiredFunctionLabel = named(new QLabel(upper), "m_requiredFunctionLabel");
    freqblocks = named(new QLineEdit(upper), "freqblocks");
    m_resultLabel = named(new QLabel(upper), "m_resultLabel");
    fresult = named(new QComboBox(upper), "fresult");
    m_parameterGrid->addWidget(fnew, 1, 1);
    m_parameterGrid->addWidget(fremove, 1, 2);
    m_parameterGrid->addWidget(m_resultLabel, 6, 1, 1, 2);
    m_parameterGrid->addWidget(fresult, 7, 1, 1, 2);

    auto* lower = named(new QWidget, "codeLyt");
    // This layout stays empty here; a derived form adds its code widgets to it.
    m_codeLayout = new QVBoxLayout(lower);
    m_codeLayout->setContentsMargins(5, 5, 5, 5);
    m_codeLayout->setSpacing(5);

    m_divider = new OxDynamicDivider(upper, lower, this, Qt::Horizontal, QStringLiteral("m_divider"));
    m_divider->setToggleOptions(true, true);
    m_divider->setResizeMode(0);
    auto* layout = new QVBoxLayout;
    layout->addWidget(m_divider);
    addLayout(layout, 0);

    connect(ftype, QOverload<int>::of(&QComboBox::activated), this, &OxUserBlockEditorDlg::updateParameterWidgets);
}

// The real block changes here and not in doAccept(), so a caller sees the edited values only once
// the dialog is destroyed. Without acceptance nothing is written back.
OxUserBlockEditorDlg::~OxUserBlockEditorDlg()
{
    if (m_accepted)
        m_work->writeBack();
}

// A derived constructor calls this at its end. languageChange() is virtual, and called from the
// base constructor it would run the base version only, leaving the derived labels without text.
void OxUserBlockEditorDlg::finishForm()
{
    languageChange();
    // The size hint is raised to at least 562 by 575.
    resize(minimumSizeHint().expandedTo(QSize(562, 575)));
}

// Uses two rows, the label in `row` and the field below it: 4 fills rows 4 and 5.
void OxUserBlockEditorDlg::placeRequiredBlocks(int row)
{
    m_parameterGrid->addWidget(m_requiredFunctionLabel, row, 1, 1, 2);
    m_parameterGrid->addWidget(freqblocks, row + 1, 1, 1, 2);
}

void OxUserBlockEditorDlg::OxDialog_destroyed(QObject*)
{
    qWarning("%s::OxDialog_destroyed(QObject*): Not implemented yet", m_texts.objectName);
}

void OxUserBlockEditorDlg::updateParameterWidgets(int)
{
    qWarning("%s::updateParameterWidgets(int): Not implemented yet", m_texts.objectName);
}

void OxUserBlockEditorDlg::languageChange()
{
    setWindowTitle(tr(m_texts.caption));
    QStringList classes;
    for (const char* text : m_texts.classes)
        classes.append(tr(text));
    setEntries(fclass, classes);
    m_resultLabel->setText(tr(m_texts.resultLabel));
    m_propertiesLV->setHeaderLabels({tr("ID"), tr("Required"), tr("Type"), tr("Var"), tr("Name"), tr("Label"), tr("Default")});
    shaderAttribs->setTitle(tr("Parameter Attributes :"));
    m_typeLabel->setText(tr("Type:"));
    setEntries(ftype, {tr("float"), tr("string"), tr("point"), tr("vector"), tr("normal"), tr("color"), tr("texture"),
                       tr("environment")});
    m_variableLabel->setText(tr("Variable:"));
    frequired->setText(tr("Required"));
    m_nameLabel->setText(tr("Name:"));
    m_labelLabel->setText(tr("Label:"));
    m_defaultLabel->setText(tr("Default:"));
    fnew->setText(tr("New"));
    fremove->setText(tr("Delete"));
    m_requiredFunctionLabel->setText(tr("Required Function Blocks:"));
    setEntries(fresult, {tr("float"), tr("string"), tr("texture"), tr("point"), tr("vector"), tr("normal"), tr("color"),
                         tr("variant"), tr("void")});
}

// Must run before any method that reads m_workBlock, and only once, since a second call would
// connect the buttons again. A derived class has to set up m_codeFields and m_resultNameField
// beforehand, because the loop below and the first refresh read them.
void OxUserBlockEditorDlg::beginEditing(TShaderBlock* block, const QString& caption, const QString& variablePattern)
{
    m_work = std::make_unique<BlockWorkingCopy>(block);
    m_workBlock = m_work->copy();
    setWindowTitle(caption.arg(block->getName()));
    // The validator matches the whole text, so the pattern needs no anchors; `fname` owns it.
    fname->setValidator(new QRegExpValidator(QRegExp(variablePattern, Qt::CaseSensitive), fname));
    // An editor of another type makes the cast give null and is passed over.
    for (const CodeField& field : qAsConst(m_codeFields))
        if (auto* edit = qobject_cast<TMyFTextEdit*>(field.editor))
            edit->m_block = m_workBlock;
    m_propertiesLV->setWhatsThis(tr("List of all inputs for the current macro."));
    fnew->setWhatsThis(tr("Creates a new property and copies initial values from current property."));
    fremove->setWhatsThis(tr("Removes current property."));
    fclass->setWhatsThis(tr("RSL type class of the input."));
    ftype->setWhatsThis(tr("RSL type of the input."));
    fname->setWhatsThis(tr("RSL parameter name of the input."));
    flabel->setWhatsThis(tr("Label of input as displayed in shader editor."));
    fdefault->setWhatsThis(tr("RSL parameter default value of the property. Must match RSL type."));
    m_propertiesLV->clear();
    connect(fnew, &QPushButton::clicked, this, &OxUserBlockEditorDlg::doNew);
    connect(fremove, &QPushButton::clicked, this, &OxUserBlockEditorDlg::doDelete);
    // Connected after clear(), so emptying the list does not reach currentChanged().
    connect(m_propertiesLV, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* row) { currentChanged(row); });
    refreshList(nullptr, true);
}

QStringList OxUserBlockEditorDlg::applyAnswers() const
{
    return {tr("Yes"), tr("No")};
}

OxUserBlockEditorDlg::TMyListViewItem* OxUserBlockEditorDlg::currentRow() const
{
    return static_cast<TMyListViewItem*>(m_propertiesLV->currentItem());
}

// Inputs count from 1 and the outputs follow on; the result, output 0, is not counted. With three
// inputs the second input gets 2, and the output at index 1 gets 3 + 1 = 4.
int OxUserBlockEditorDlg::portNumber(const TShaderInOutBase* port) const
{
    if (isOutputPort(port))
        return m_workBlock->inputs.size() +
               m_workBlock->outputs.indexOf(static_cast<TShaderOutput*>(const_cast<TShaderInOutBase*>(port)));
    return m_workBlock->inputs.indexOf(static_cast<TShaderInput*>(const_cast<TShaderInOutBase*>(port))) + 1;
}

void OxUserBlockEditorDlg::writeRow(TMyListViewItem* row) const
{
    const TShaderInOutBase* port = row->m_port;
    row->setText(0, QString::number(portNumber(port)));
    row->setText(1, port->hasFlag(PortFlag::Required) ? tr("Yes") : tr("No"));
    row->setText(2, port->getTypeDeclaration(true, true));
    row->setText(3, port->getVariable());
    row->setText(4, port->getName());
    row->setText(5, port->label);
    row->setText(6, port->getDefaultValue());
}

// Overwrites every field, those of the whole block included, so typed text that was not applied is
// lost. A null port empties the port's own fields. The block must have an output at index 0, which
// serves as its result.
void OxUserBlockEditorDlg::loadFields(const TShaderInOutBase* port)
{
    fname->setText(port ? port->getVariable() : QString());
    fcaption->setText(port ? port->getName() : QString());
    flabel->setText(port ? port->label : QString());
    fdefault->setText(port ? port->getDefaultValue() : QString());
    showInCombo(fclass, port ? classTextOf(port) : QStringLiteral("default"));
    showInCombo(ftype, port ? portTypeName(port) : QStringLiteral("float"));
    frequired->setChecked(port && port->hasFlag(PortFlag::Required));
    showInCombo(fresult, portTypeName(m_workBlock->outputs.at(0)));
    freqblocks->setText(m_workBlock->requiredBlocks);
    if (m_resultNameField)
        m_resultNameField->setText(m_workBlock->outputs.at(0)->getName());
    // setPlainText() also resets the editor's undo history.
    for (const CodeField& field : qAsConst(m_codeFields))
        field.editor->setPlainText(m_workBlock->*field.text);
}

// Rewrites one row, or the whole list if `rebuild` is set or no row is found, then makes the row
// current and reloads the fields. A null `row` stands for the list's current one. After a rebuild
// earlier row pointers must not be used; m_currentItem holds the new one.
void OxUserBlockEditorDlg::refreshList(TMyListViewItem* row, bool rebuild)
{
    // Refilling the list can signal a change of the current row. The flag keeps that signal from
    // starting a nested refresh or asking about pending edits.
    if (m_refreshing)
        return;
    RefreshScope scope(m_refreshing);
    if (!row)
        row = currentRow();
    if (!row || rebuild) {
        m_propertiesLV->setSortingEnabled(false);
        // The port carries the selection over, since the rows themselves are made anew.
        row =
            fillPortRows(m_propertiesLV, m_workBlock, row ? row->m_port : nullptr, [this](PortListRow* item) { writeRow(item); });
    } else {
        writeRow(row);
    }
    m_currentItem = row;
    if (row)
        showPortRow(m_propertiesLV, row);
    loadFields(row ? row->m_port : nullptr);
    // A row may have no port, and then there is nothing to delete.
    fremove->setEnabled(row && row->m_port);
}

// Covers the fields that belong to the block, so changed code counts as pending even when no port
// is current.
bool OxUserBlockEditorDlg::blockTextsDiffer() const
{
    const TShaderOutput* result = m_workBlock->outputs.at(0);
    if (freqblocks->text() != m_workBlock->requiredBlocks || fresult->currentText() != portTypeName(result) ||
        (m_resultNameField && m_resultNameField->text() != result->getName()))
        return true;
    for (const CodeField& field : m_codeFields)
        if (field.editor->toPlainText() != m_workBlock->*field.text)
            return true;
    return false;
}

bool OxUserBlockEditorDlg::fieldsDiffer() const
{
    if (blockTextsDiffer())
        return true;
    // This is the row the fields were loaded from. The list's own current row may already be the
    // next one when currentChanged() asks.
    const TShaderInOutBase* port = m_currentItem ? m_currentItem->m_port : nullptr;
    if (!port)
        return false;
    return fname->text() != port->getVariable() || fcaption->text() != port->getName() || flabel->text() != port->label ||
           fdefault->text() != port->getDefaultValue() || fclass->currentText() != classTextOf(port) ||
           classMakesOutput() != isOutputPort(port) || frequired->isChecked() != port->hasFlag(PortFlag::Required) ||
           ftype->currentText() != portTypeName(port);
}

bool OxUserBlockEditorDlg::answeredYesToApply(const QString& caption, const QString& text) const
{
    return answeredYes(caption, text, applyAnswers());
}

// Copies the fields into the working copy. A null `port` means the current row's port, whose
// changes are checked first; false then says that the name check or the user refused. doNew()
// passes the port it has just added, and the checks and questions are skipped.
bool OxUserBlockEditorDlg::applyFields(TShaderInOutBase* port)
{
    const bool checked = !port;
    TShaderInOutBase* target = port ? port : (m_currentItem ? m_currentItem->m_port : nullptr);
    bool replaced = false;
    const bool wantOutput = classMakesOutput();
    TShaderOutput* result = m_workBlock->outputs.at(0);
    if (checked && target && !checkVariableName(m_workBlock, target, variableFieldLabel, fname->text()))
        return false;
    if (checked && target && fresult->currentText() != portTypeName(result)) {
        // The user is asked only if the result has connections to lose.
        if (m_work->isConnected(result)) {
            if (!answeredYesToApply(
                    tr("Type Change"),
                    tr("Changing the result type of the macro will disconnect all active connections. Are you sure?")))
                return false;
            result->disconnectAll();
        }
    }
    // A change of side comes before a change of type, so a parameter that changes both raises one
    // question here and not two.
    if (checked && target && wantOutput != isOutputPort(target)) {
        if (!answeredYesToApply(tr("Input/Output Change"), tr("Changing input/output type of parameter \"%1\" will "
                                                              "disconnect all active connections. Are you sure?")
                                                               .arg(target->getName())))
            return false;
        // The move returns the port to use from now on. The row has to take it over, because the
        // rebuild below finds the selection by the row's port.
        target = m_work->moveToOtherSide(target);
        m_currentItem->m_port = target;
        replaced = true;
    } else if (checked && target && ftype->currentText() != portTypeName(target) && m_work->isConnected(target)) {
        const QString text = isOutputPort(target)
                                 ? tr("Changing type of parameter \"%1\" will disconnect all active connections. Are you sure?")
                                 : tr("Changing type of input \"%1\" will disconnect all active connections. Are you sure?");
        if (!answeredYesToApply(tr("Type Change"), text.arg(target->getName())))
            return false;
        BlockWorkingCopy::disconnect(target);
    }
    if (target) {
        workCopyChanged();
        target->setTypeName(ftype->currentText());
        // A label equal to the old name follows a rename: with name and label "Kd", renaming to
        // "Diffuse" makes the label "Diffuse" too, while a label "Strength" stays. This must be
        // worked out before target->name is overwritten.
        const QString newLabel = flabel->text() == target->getName() ? fcaption->text() : flabel->text();
        target->name = fcaption->text();
        target->variable = fname->text();
        target->label = newLabel;
        target->defaultValue = fdefault->text();
        applyClassFlags(target);
    }
    // Tested before the assignments below, after which these fields would no longer differ.
    if (blockTextsDiffer())
        workCopyChanged();
    result->setTypeName(fresult->currentText());
    m_workBlock->requiredBlocks = freqblocks->text();
    if (m_resultNameField)
        result->setName(m_resultNameField->text());
    for (const CodeField& field : qAsConst(m_codeFields))
        m_workBlock->*field.text = field.editor->toPlainText();
    // A change of side shifts the numbers of other ports, so rewriting one row is not enough: when
    // the first of three inputs moves, the second becomes number 1.
    if (replaced)
        refreshList(m_currentItem, true);
    return true;
}

void OxUserBlockEditorDlg::doModify()
{
    applyFields();
    refreshList(m_currentItem, false);
}

// False only when applying was refused. Discarding also gives true and leaves the typed text in
// the fields until the next refresh replaces it.
bool OxUserBlockEditorDlg::pendingEditsSettled()
{
    if (!fieldsDiffer())
        return true;
    const int answer = OxMessageBox::askChoice(QMessageBox::Information, editorBoxParent(), tr("Values Modified"),
                                               tr("Apply your changes?"), {tr("Apply"), tr("Discard")}, 0);
    return answer != 0 || applyFields();
}

void OxUserBlockEditorDlg::currentChanged(QTreeWidgetItem* item)
{
    if (m_refreshing)
        return;
    // Applying the pending edits may rebuild the list, deleting its rows:
    // find both rows again by their ports afterwards.
    const TShaderInOutBase* chosenPort = item ? static_cast<TMyListViewItem*>(item)->m_port : nullptr;
    const TShaderInOutBase* previousPort = m_currentItem ? m_currentItem->m_port : nullptr;
    // Noted beforehand, because after applying the fields no longer differ and the previous row
    // would not be rewritten.
    const bool pending = fieldsDiffer();
    if (!pendingEditsSettled())
        return;
    // The previous row goes first: each refresh also sets m_currentItem and the fields, so the
    // chosen row has to come last.
    if (TMyListViewItem* previous = pending ? portRowOf(m_propertiesLV, previousPort) : nullptr)
        refreshList(previous, false);
    refreshList(portRowOf(m_propertiesLV, chosenPort), false);
}

// The new port takes the values now in the fields. The current port keeps its stored values, even
// if edits to it were pending.
void OxUserBlockEditorDlg::doNew()
{
    QString variable = fname->text();
    if (!checkVariableName(m_workBlock, nullptr, variableFieldLabel, variable))
        return;
    if (usesVariable(m_workBlock, variable)) {
        // Finds the first free number: with Kd and Kd1 taken, Kd becomes Kd2. The field receives
        // the name as well, since applyFields() reads it from there.
        int count = 1;
        while (usesVariable(m_workBlock, variable + QString::number(count)))
            ++count;
        variable += QString::number(count);
        fname->setText(variable);
    }
    // Float is only a starting value on both sides; applyFields() sets the type chosen in the
    // field.
    TShaderInOutBase* port;
    if (classMakesOutput())
        port = m_workBlock->addOutput(0, variable, RslType::Float, PortFlag::MacroVariable, QString());
    else
        port = m_workBlock->addInput(variable, RslType::Float, PortFlag::MacroVariable);
    applyFields(port);
    // The rebuild aims to keep the old selection. Making the new row current afterwards runs
    // currentChanged(), which loads the new port's fields.
    refreshList(nullptr, true);
    for (int i = 0; i < m_propertiesLV->topLevelItemCount(); ++i) {
        auto* row = static_cast<TMyListViewItem*>(m_propertiesLV->topLevelItem(i));
        if (row->m_port == port)
            m_propertiesLV->setCurrentItem(row);
    }
}

void OxUserBlockEditorDlg::doDelete()
{
    TShaderInOutBase* port = m_currentItem ? m_currentItem->m_port : nullptr;
    if (port) {
        if (!answeredYes(tr("Delete Parameter"), tr("Really delete parameter \"%1\"?").arg(port->getName()),
                         {tr("Yes"), tr("No")}))
            return;
        // Cleared before the removal, because the rebuild reads the row's port to restore the
        // selection and must not get one that has been removed.
        m_currentItem->m_port = nullptr;
        if (auto* output = dynamic_cast<TShaderOutput*>(port))
            m_work->removeOutput(output);
        else
            m_work->removeInput(static_cast<TShaderInput*>(port));
        workCopyChanged();
    }
    // The whole list is rewritten, as a removal renumbers the ports after it: without input 2,
    // input 3 becomes 2.
    refreshList(nullptr, true);
}

void OxUserBlockEditorDlg::accept()
{
    doAccept();
}

void OxUserBlockEditorDlg::reject()
{
    doReject();
}

void OxUserBlockEditorDlg::doAccept()
{
    // Refused edits keep the dialog open so that they are not lost unseen.
    if (fieldsDiffer() && !applyFields())
        return;
    // Set only after the edits have reached the working copy, since the destructor writes that
    // copy back on this flag.
    m_accepted = true;
    OxBasicDialog::accept();
}

// A refused apply keeps the dialog open, while discarding lets it close.
void OxUserBlockEditorDlg::doReject()
{
    if (m_refreshing || !pendingEditsSettled())
        return;
    QDialog::reject();
}
