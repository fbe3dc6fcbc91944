/*
 * Adds float ports to shader blocks, finds them again, and reads or selects rows in the block
 * editor dialog. Ports and rows are looked up by variable, not by label. addInput and addOutput
 * set variable and label after the block has made the port, so a test knows both for certain.
 */
#include "blockeditortest.h"

#include "oxuserblockeditordlg.h"
#include "tshaderblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

namespace blockeditortest {

TShaderInput* addInput(TShaderBlock* block, const char* variable, const char* label)
{
    TShaderInput* input = block->addInput(QLatin1String(variable), RslType::Float, 0);
    input->variable = QLatin1String(variable);
    input->label = QLatin1String(label ? label : variable);
    return input;
}

TShaderOutput* addOutput(TShaderBlock* block, const char* variable, quint32 flags)
{
    TShaderOutput* output = block->addOutput(0, QLatin1String(variable), RslType::Float, flags, QString());
    output->variable = QLatin1String(variable);
    output->label = QLatin1String(variable);
    return output;
}

// An input wins over an output with the same variable.
TShaderInOutBase* findPort(const TShaderBlock* block, const QString& variable)
{
    if (TShaderInput* input = block->findInputByVariable(variable))
        return input;
    return block->findOutput(variable, true);
}

// The port must not be null, and one that is not an output is taken to be an input.
bool isConnected(const TShaderInOutBase* port)
{
    if (auto* output = dynamic_cast<const TShaderOutput*>(port))
        return !output->connectedInputs.isEmpty();
    return static_cast<const TShaderInput*>(port)->connectedOutput != nullptr;
}

// Relies on the top-level rows being TMyListViewItem objects. Without a match the test is marked
// as failed but goes on with the old current row.
void selectRow(OxUserBlockEditorDlg& dialog, const QString& variable)
{
    for (int i = 0; i < dialog.m_propertiesLV->topLevelItemCount(); ++i) {
        auto* row = static_cast<OxUserBlockEditorDlg::TMyListViewItem*>(dialog.m_propertiesLV->topLevelItem(i));
        if (row->m_port->getVariable() == variable) {
            dialog.m_propertiesLV->setCurrentItem(row);
            return;
        }
    }
    ADD_FAILURE() << "no row " << variable.toStdString();
}

QStringList column(const OxUserBlockEditorDlg& dialog, int index)
{
    QStringList texts;
    for (int i = 0; i < dialog.m_propertiesLV->topLevelItemCount(); ++i)
        texts.append(dialog.m_propertiesLV->topLevelItem(i)->text(index));
    return texts;
}

} // namespace blockeditortest
