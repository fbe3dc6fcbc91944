#include "oxfunctionparameterdlg.h"

#include "oxapp.h"
#include "oxmessagebox.h"
#include "parameternamerules.h"
#include "tblocklist.h"
#include "tmyftextedit.h"
#include "tshaderblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExpValidator>
#include <QTreeWidget>

namespace {

const QString variableFieldLabel = QStringLiteral("Variable Name");

QWidget* editorBoxParent()
{
    return oxApp ? oxApp->getDialogParent() : nullptr;
}

// A Yes/No question; true unless the answer is "No".
bool answeredYes(const QString& caption, const QString& text)
{
    return OxMessageBox::askChoice(QMessageBox::Information, editorBoxParent(), caption, text,
                                   {QObject::tr("Yes"), QObject::tr("No")}, 0) != 1;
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

bool isOutputPort(const TShaderInOutBase* port)
{
    return dynamic_cast<const TShaderOutput*>(port) != nullptr;
}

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

template <class Port> void forgetCopy(QList<Port*>& copies, const TShaderInOutBase* port)
{
    // A removed port must not count as surviving even when a new port takes its address.
    for (Port*& copy : copies)
        if (copy == port)
            copy = nullptr;
}

} // namespace

OxFunctionParameterDlg::OxFunctionParameterDlg(TShaderBlock* block, QWidget* parent)
    : OxShaderFunctionDlg(parent), m_editBlock(block), m_workBlock(cloneShaderBlock(block, nullptr, false))
{
    m_propertiesLV->setWhatsThis(tr("List of all inputs for the current macro."));
    fnew->setWhatsThis(tr("Creates a new property and copies initial values from current property."));
    fremove->setWhatsThis(tr("Removes current property."));
    freqblocks->setWhatsThis(tr("Required function shader blocks that are used by this function."));
    fcode->setWhatsThis(tr("Code that is evaluated as function body."));
    fclass->setWhatsThis(tr("RSL type class of the input."));
    ftype->setWhatsThis(tr("RSL type of the input."));
    fname->setWhatsThis(tr("RSL parameter name of the input."));
    flabel->setWhatsThis(tr("Label of input as displayed in shader editor."));
    fdefault->setWhatsThis(tr("RSL parameter default value of the property. Must match RSL type."));
    setWindowTitle(tr("Shader Builder : Function Block Editor (%1)").arg(block->getName()));
    fname->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("^[A-Za-z0-9_]+$"), Qt::CaseSensitive), fname));
    m_propertiesLV->clear();

    for (TShaderInput* input : qAsConst(block->inputs)) {
        m_sourceInputs.append(input);
        TShaderInput* copy = nullptr;
        for (TShaderInput* candidate : qAsConst(m_workBlock->inputs))
            if (candidate->copySource == input)
                copy = candidate;
        m_copyInputs.append(copy);
    }
    for (TShaderOutput* output : qAsConst(block->outputs)) {
        m_sourceOutputs.append(output);
        TShaderOutput* copy = nullptr;
        for (TShaderOutput* candidate : qAsConst(m_workBlock->outputs))
            if (candidate->copySource == output)
                copy = candidate;
        m_copyOutputs.append(copy);
    }

    connect(fnew, &QPushButton::clicked, this, &OxFunctionParameterDlg::doNew);
    connect(fremove, &QPushButton::clicked, this, &OxFunctionParameterDlg::doDelete);
    connect(m_propertiesLV, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* row) { currentChanged(row); });
    fcode->m_block = m_workBlock;
    refreshList(nullptr, true);
}

OxFunctionParameterDlg::~OxFunctionParameterDlg()
{
    if (m_accepted)
        writeBack();
    delete m_workBlock;
}

OxFunctionParameterDlg::TMyListViewItem* OxFunctionParameterDlg::currentRow() const
{
    return static_cast<TMyListViewItem*>(m_propertiesLV->currentItem());
}

int OxFunctionParameterDlg::portNumber(const TShaderInOutBase* port) const
{
    if (isOutputPort(port))
        return m_workBlock->inputs.size() +
               m_workBlock->outputs.indexOf(static_cast<TShaderOutput*>(const_cast<TShaderInOutBase*>(port)));
    return m_workBlock->inputs.indexOf(static_cast<TShaderInput*>(const_cast<TShaderInOutBase*>(port))) + 1;
}

void OxFunctionParameterDlg::writeRow(TMyListViewItem* row) const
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

void OxFunctionParameterDlg::loadFields(const TShaderInOutBase* port)
{
    fname->setText(port ? port->getVariable() : QString());
    fcaption->setText(port ? port->getName() : QString());
    flabel->setText(port ? port->label : QString());
    fdefault->setText(port ? port->getDefaultValue() : QString());
    showInCombo(fclass, port && isOutputPort(port) ? QStringLiteral("output") : QStringLiteral("default"));
    showInCombo(ftype, port ? portTypeName(port) : QStringLiteral("float"));
    frequired->setChecked(port && port->hasFlag(PortFlag::Required));
    showInCombo(fresult, portTypeName(m_workBlock->outputs.at(0)));
    freqblocks->setText(m_workBlock->requiredBlocks);
    fcode->setPlainText(m_workBlock->initializeCode);
}

void OxFunctionParameterDlg::refreshList(TMyListViewItem* row, bool rebuild)
{
    if (m_refreshing)
        return;
    RefreshScope scope(m_refreshing);
    if (!row)
        row = currentRow();
    if (!row || rebuild) {
        const TShaderInOutBase* remembered = row ? row->m_port : nullptr;
        m_propertiesLV->clear();
        m_propertiesLV->setSortingEnabled(false);
        row = nullptr;
        QList<TShaderInOutBase*> ports;
        for (TShaderInput* input : qAsConst(m_workBlock->inputs))
            ports.append(input);
        for (int i = 1; i < m_workBlock->outputs.size(); ++i)
            ports.append(m_workBlock->outputs.at(i));
        for (TShaderInOutBase* port : qAsConst(ports)) {
            auto* item = new TMyListViewItem(port);
            writeRow(item);
            m_propertiesLV->addTopLevelItem(item);
            if (port == remembered)
                row = item;
        }
        if (!row && m_propertiesLV->topLevelItemCount() > 0)
            row = static_cast<TMyListViewItem*>(m_propertiesLV->topLevelItem(0));
    } else {
        writeRow(row);
    }
    m_currentItem = row;
    if (row) {
        m_propertiesLV->setCurrentItem(row);
        row->setSelected(true);
        m_propertiesLV->scrollToItem(row);
    }
    loadFields(row ? row->m_port : nullptr);
    fremove->setEnabled(row && row->m_port);
}

bool OxFunctionParameterDlg::fieldsDiffer() const
{
    const TShaderOutput* result = m_workBlock->outputs.at(0);
    if (freqblocks->text() != m_workBlock->requiredBlocks || fresult->currentText() != portTypeName(result) ||
        fcode->toPlainText() != m_workBlock->initializeCode)
        return true;
    const TShaderInOutBase* port = m_currentItem ? m_currentItem->m_port : nullptr;
    if (!port)
        return false;
    return fname->text() != port->getVariable() || fcaption->text() != port->getName() || flabel->text() != port->label ||
           fdefault->text() != port->getDefaultValue() ||
           (fclass->currentText() == QLatin1String("output")) != isOutputPort(port) ||
           frequired->isChecked() != port->hasFlag(PortFlag::Required) || ftype->currentText() != portTypeName(port);
}

bool OxFunctionParameterDlg::applyFields(TShaderInOutBase* port)
{
    const bool checked = !port;
    TShaderInOutBase* target = port ? port : (m_currentItem ? m_currentItem->m_port : nullptr);
    bool replaced = false;
    const bool wantOutput = fclass->currentText() == QLatin1String("output");
    TShaderOutput* result = m_workBlock->outputs.at(0);
    if (checked && target && !checkVariableName(m_workBlock, target, variableFieldLabel, fname->text()))
        return false;
    if (checked && target && fresult->currentText() != portTypeName(result)) {
        const int index = m_copyOutputs.indexOf(result);
        const TShaderOutput* source = index >= 0 ? m_sourceOutputs.at(index) : nullptr;
        if (!result->connectedInputs.isEmpty() || (source && !source->connectedInputs.isEmpty())) {
            if (!answeredYes(tr("Type Change"),
                             tr("Changing the result type of the macro will disconnect all active connections. Are you sure?")))
                return false;
            result->disconnectAll();
        }
    }
    if (checked && target && wantOutput != isOutputPort(target)) {
        if (!answeredYes(tr("Input/Output Change"), tr("Changing input/output type of parameter \"%1\" will disconnect all "
                                                       "active connections. Are you sure?")
                                                        .arg(target->getName())))
            return false;
        const QString name = target->getName();
        const qint32 type = target->type;
        const quint32 flags = target->flags;
        TShaderInOutBase* other;
        if (auto* output = dynamic_cast<TShaderOutput*>(target)) {
            forgetCopy(m_copyOutputs, output);
            m_workBlock->removeOutput(output);
            other = m_workBlock->addInput(name, type, flags);
        } else {
            auto* input = static_cast<TShaderInput*>(target);
            forgetCopy(m_copyInputs, input);
            m_workBlock->removeInput(input);
            other = m_workBlock->addOutput(0, name, type, flags, QString());
        }
        m_currentItem->m_port = other;
        target = other;
        replaced = true;
    } else if (checked && target && ftype->currentText() != portTypeName(target)) {
        if (auto* output = dynamic_cast<TShaderOutput*>(target)) {
            const int index = m_copyOutputs.indexOf(output);
            const TShaderOutput* source = index >= 0 ? m_sourceOutputs.at(index) : nullptr;
            if (!output->connectedInputs.isEmpty() || (source && !source->connectedInputs.isEmpty())) {
                if (!answeredYes(tr("Type Change"), tr("Changing type of parameter \"%1\" will disconnect all active "
                                                       "connections. Are you sure?")
                                                        .arg(output->getName())))
                    return false;
                output->disconnectAll();
            }
        } else {
            auto* input = static_cast<TShaderInput*>(target);
            const int index = m_copyInputs.indexOf(input);
            const TShaderInput* source = index >= 0 ? m_sourceInputs.at(index) : nullptr;
            if (input->connectedOutput || (source && source->connectedOutput)) {
                if (!answeredYes(tr("Type Change"), tr("Changing type of input \"%1\" will disconnect all active "
                                                       "connections. Are you sure?")
                                                        .arg(input->getName())))
                    return false;
                if (input->connectedOutput)
                    input->connectedOutput->disconnectInput(input);
            }
        }
    }
    if (target) {
        target->setTypeName(ftype->currentText());
        const QString newLabel = flabel->text() == target->getName() ? fcaption->text() : flabel->text();
        target->name = fcaption->text();
        target->variable = fname->text();
        target->label = newLabel;
        target->defaultValue = fdefault->text();
        target->flags &= ~quint32(PortFlag::Required);
        if (isOutputPort(target)) {
            target->flags &= ~quint32(PortFlag::OutputArgument);
            if (wantOutput)
                target->flags |= PortFlag::OutputArgument;
        }
        if (frequired->isChecked())
            target->flags |= PortFlag::Required;
    }
    result->setTypeName(fresult->currentText());
    m_workBlock->requiredBlocks = freqblocks->text();
    m_workBlock->initializeCode = fcode->toPlainText();
    if (replaced)
        refreshList(m_currentItem, true);
    return true;
}

void OxFunctionParameterDlg::doModify()
{
    applyFields();
    refreshList(m_currentItem, false);
}

void OxFunctionParameterDlg::currentChanged(QTreeWidgetItem* item)
{
    if (m_refreshing)
        return;
    auto* row = static_cast<TMyListViewItem*>(item);
    TMyListViewItem* previous = m_currentItem;
    if (fieldsDiffer()) {
        const int answer = OxMessageBox::askChoice(QMessageBox::Information, editorBoxParent(), tr("Values Modified"),
                                                   tr("Apply your changes?"), {tr("Apply"), tr("Discard")}, 0);
        if (answer == 0 && !applyFields())
            return;
        if (previous)
            refreshList(previous, false);
    }
    refreshList(row, false);
}

void OxFunctionParameterDlg::doNew()
{
    QString variable = fname->text();
    if (!checkVariableName(m_workBlock, nullptr, variableFieldLabel, variable))
        return;
    if (usesVariable(m_workBlock, variable)) {
        int count = 1;
        while (usesVariable(m_workBlock, variable + QString::number(count)))
            ++count;
        variable += QString::number(count);
        fname->setText(variable);
    }
    TShaderInOutBase* port;
    if (fclass->currentText() == QLatin1String("output"))
        port = m_workBlock->addOutput(0, variable, RslType::Float, PortFlag::MacroVariable, QString());
    else
        port = m_workBlock->addInput(variable, RslType::Float, PortFlag::MacroVariable);
    applyFields(port);
    refreshList(nullptr, true);
    for (int i = 0; i < m_propertiesLV->topLevelItemCount(); ++i) {
        auto* row = static_cast<TMyListViewItem*>(m_propertiesLV->topLevelItem(i));
        if (row->m_port == port)
            m_propertiesLV->setCurrentItem(row);
    }
}

void OxFunctionParameterDlg::doDelete()
{
    TShaderInOutBase* port = m_currentItem ? m_currentItem->m_port : nullptr;
    if (port) {
        if (!answeredYes(tr("Delete Parameter"), tr("Really delete parameter \"%1\"?").arg(port->getName())))
            return;
        m_currentItem->m_port = nullptr;
        if (auto* output = dynamic_cast<TShaderOutput*>(port)) {
            forgetCopy(m_copyOutputs, output);
            m_workBlock->removeOutput(output);
        } else {
            forgetCopy(m_copyInputs, port);
            m_workBlock->removeInput(static_cast<TShaderInput*>(port));
        }
    }
    refreshList(nullptr, true);
}

void OxFunctionParameterDlg::accept()
{
    doAccept();
}

void OxFunctionParameterDlg::reject()
{
    doReject();
}

void OxFunctionParameterDlg::doAccept()
{
    // Refused edits keep the dialog open so that they are not lost unseen.
    if (fieldsDiffer() && !applyFields())
        return;
    m_accepted = true;
    OxBasicDialog::accept();
}

void OxFunctionParameterDlg::doReject()
{
    if (m_refreshing)
        return;
    if (fieldsDiffer()) {
        const int answer = OxMessageBox::askChoice(QMessageBox::Information, editorBoxParent(), tr("Values Modified"),
                                                   tr("Apply your changes?"), {tr("Apply"), tr("Discard")}, 0);
        if (answer == 0 && !applyFields())
            return;
    }
    QDialog::reject();
}

void OxFunctionParameterDlg::writeBack()
{
    for (int i = 0; i < m_sourceInputs.size(); ++i) {
        TShaderInput* original = m_sourceInputs.at(i);
        TShaderInput* copy = m_copyInputs.at(i);
        const bool survives = copy && m_workBlock->inputs.contains(copy) && copy->type == original->type;
        if (TShaderOutput* feeder = original->connectedOutput) {
            feeder->connectedInputs.removeAll(original);
            original->connectedOutput = nullptr;
            if (survives)
                feeder->connectInput(copy);
        }
    }
    for (int i = 0; i < m_sourceOutputs.size(); ++i) {
        TShaderOutput* original = m_sourceOutputs.at(i);
        TShaderOutput* copy = m_copyOutputs.at(i);
        const bool survives = copy && m_workBlock->outputs.contains(copy) && copy->type == original->type;
        original->moveConnectionsTo(survives ? copy : nullptr);
    }
    cloneShaderBlock(m_workBlock, m_editBlock, true);
}
