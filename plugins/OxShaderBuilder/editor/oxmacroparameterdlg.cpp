/*
 * Sets up the shared macro dialog for one macro block and translates between a port's flags and
 * the text of its class. The constructor gives the base its widgets and block members and starts
 * the edit, and the overridden hooks supply what is special to macros. workCopyChanged notes a
 * change, done drops that note unless the dialog ends with OK, and run returns what is left of it.
 */
#include "oxmacroparameterdlg.h"

#include "tmyftextedit.h"
#include "tshaderblock.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

const quint32 classFlags = PortFlag::Required | PortFlag::OutputArgument | PortFlag::Uniform | PortFlag::Varying;

} // namespace

OxMacroParameterDlg::OxMacroParameterDlg(TShaderBlock* block, QWidget* parent) : OxShaderMacroDlg(parent)
{
    freqblocks->setWhatsThis(tr("Required function shader blocks that are used by this macro."));
    fcaption->setWhatsThis(tr("Parameter name of the input."));
    fglobalcode->setWhatsThis(tr("Global code that is inserted at the global RSL function level."));
    finitcode->setWhatsThis(tr("Code that is evaluated once for macro initialization."));
    fevalcode->setWhatsThis(tr("Code that evaluates the macro expression. Must be a valid RSL expression."));
    // Pairs each code editor with its block member; this table and the result field are set before
    // beginEditing, so they are in place when the base starts.
    m_codeFields = {{finitcode, &TShaderBlock::initializeCode},
                    {fevalcode, &TShaderBlock::evaluateCode},
                    {fglobalcode, &TShaderBlock::globalCode}};
    m_resultNameField = fresultname;
    // The section sign marks local variables.
    beginEditing(block, tr("Shader Builder : Macro Block Editor (%1)"), QStringLiteral("^[A-Za-z0-9_\u00a7]+$"));
}

OxMacroParameterDlg::~OxMacroParameterDlg() = default;

bool OxMacroParameterDlg::run(TShaderBlock* block, QWidget* parent)
{
    if (block->outputs.isEmpty())
        return false; // not a macro the editor can show: it has no result
    OxMacroParameterDlg dialog(block, parent);
    // exec returns only after done has run, so hasChanged already takes a Cancel into account.
    dialog.exec();
    return dialog.hasChanged();
}

void OxMacroParameterDlg::done(int result)
{
    // Edits dropped by Cancel change nothing the canvas must save.
    if (result != Accepted)
        m_changed = false;
    OxShaderMacroDlg::done(result);
}

QString OxMacroParameterDlg::classTextOf(const TShaderInOutBase* port) const
{
    // Varying wins if both storage flags are set; an output argument with Varying gives "output
    // varying", a plain input "default".
    const char* storage = port->hasFlag(PortFlag::Varying) ? "varying" : port->hasFlag(PortFlag::Uniform) ? "uniform" : nullptr;
    if (dynamic_cast<const TShaderOutput*>(port) || port->hasFlag(PortFlag::OutputArgument))
        return storage ? QStringLiteral("output %1").arg(QLatin1String(storage)) : QStringLiteral("output");
    return storage ? QLatin1String(storage) : QStringLiteral("default");
}

bool OxMacroParameterDlg::classMakesOutput() const
{
    return fclass->currentText().startsWith(QLatin1String("output"));
}

void OxMacroParameterDlg::applyClassFlags(TShaderInOutBase* port) const
{
    const QString text = fclass->currentText();
    // Clearing all four first lets a class or check box also take a flag away.
    port->flags &= ~classFlags;
    if (classMakesOutput())
        port->flags |= PortFlag::OutputArgument;
    // The storage word stands last, so "varying" and "output varying" both set Varying, while
    // "default" and plain "output" set neither storage flag.
    if (text.endsWith(QLatin1String("varying")))
        port->flags |= PortFlag::Varying;
    else if (text.endsWith(QLatin1String("uniform")))
        port->flags |= PortFlag::Uniform;
    if (frequired->isChecked())
        port->flags |= PortFlag::Required;
}

QStringList OxMacroParameterDlg::applyAnswers() const
{
    return {tr("&Yes"), tr("&No")};
}

void OxMacroParameterDlg::workCopyChanged()
{
    m_changed = true;
}
