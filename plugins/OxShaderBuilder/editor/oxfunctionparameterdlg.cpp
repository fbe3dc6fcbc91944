#include "oxfunctionparameterdlg.h"

#include "tmyftextedit.h"
#include "tshaderblock.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

OxFunctionParameterDlg::OxFunctionParameterDlg(TShaderBlock* block, QWidget* parent) : OxShaderFunctionDlg(parent)
{
    freqblocks->setWhatsThis(tr("Required function shader blocks that are used by this function."));
    fcode->setWhatsThis(tr("Code that is evaluated as function body."));
    m_codeFields = {{fcode, &TShaderBlock::initializeCode}};
    beginEditing(block, tr("Shader Builder : Function Block Editor (%1)"), QStringLiteral("^[A-Za-z0-9_]+$"));
}

OxFunctionParameterDlg::~OxFunctionParameterDlg() = default;

QString OxFunctionParameterDlg::classTextOf(const TShaderInOutBase* port) const
{
    return dynamic_cast<const TShaderOutput*>(port) ? QStringLiteral("output") : QStringLiteral("default");
}

bool OxFunctionParameterDlg::classMakesOutput() const
{
    return fclass->currentText() == QLatin1String("output");
}

void OxFunctionParameterDlg::applyClassFlags(TShaderInOutBase* port) const
{
    port->flags &= ~quint32(PortFlag::Required);
    if (dynamic_cast<TShaderOutput*>(port)) {
        port->flags &= ~quint32(PortFlag::OutputArgument);
        if (classMakesOutput())
            port->flags |= PortFlag::OutputArgument;
    }
    if (frequired->isChecked())
        port->flags |= PortFlag::Required;
}
