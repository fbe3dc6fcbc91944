/*
 * Offers a new parameter's attributes with a name, label and variable that no output of the block
 * has yet, and accepts them only if they are still valid and free. The constructor loads the
 * template and then puts the free names over it, and accept checks the three fields again because
 * the user may have edited them. runForInput wraps this for an output already in a block: it takes
 * the output out of the list, runs the dialog on a temporary template and puts the output back
 * before writing the answers into it.
 */
#include "oxnewparameterdlg.h"

#include "oxmessagebox.h"
#include "oxparameterattributesbox.h"
#include "parameterattributegroupbox.h"
#include "parameternamerules.h"
#include "shaderattributegroupbox.h"
#include "tparameterblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <functional>

namespace {

using Field = std::function<QString(const TShaderOutput*)>;

// Compares the whole text, case included, with the chosen field of each output; without a block
// nothing counts as used.
bool isUsed(const TParameterBlock* block, const QString& text, const Field& field)
{
    if (block)
        for (const TShaderOutput* output : block->outputs)
            if (field(output) == text)
                return true;
    return false;
}

// `base` itself when free, else `base` with the suffix "_N" of the smallest free N from 2.
QString freeWithSuffix(const TParameterBlock* block, const QString& base, const Field& field)
{
    // With "Kd" and "Kd_2" taken, the loop tries "Kd", "Kd_2" and then returns "Kd_3".
    QString candidate = base;
    for (int n = 2; isUsed(block, candidate, field); ++n)
        candidate = QStringLiteral("%1_%2").arg(base).arg(n);
    return candidate;
}

// "Label N", the counter going up on every clash and the search restarting.
QString freeLabel(const TParameterBlock* block, const QString& base)
{
    QString candidate = base;
    int counter = 2;
    if (!block)
        return candidate;
    for (int k = 0; k < block->outputs.size(); ++k)
        if (block->outputs[k]->label == candidate) {
            candidate = QStringLiteral("%1 %2").arg(base).arg(counter++);
            // The loop's ++k makes this 0, so the new candidate is also compared with the outputs
            // already passed.
            k = -1;
        }
    return candidate;
}

const Field byName = [](const TShaderOutput* output) { return output->name; };
const Field byVariable = [](const TShaderOutput* output) { return output->variable; };
const Field byLabel = [](const TShaderOutput* output) { return output->label; };

} // namespace

OxNewParameterDlg::OxNewParameterDlg(const TShaderOutput* templateParameter, QWidget* parent, TParameterBlock* block)
    : OxBasicDialog(parent, QStringLiteral("OxNewParameterDlg")), m_attributes(new OxParameterAttributesBox),
      m_template(templateParameter)
{
    setWindowTitle(tr("Shader Builder : New User Parameter"));
    addWidget(m_attributes);
    m_attributes->setParameterBlock(block);
    m_attributes->propertyBox()->fillMapChoices(templateParameter, block ? block->outputs : QList<TShaderOutput*>());
    if (templateParameter) {
        // Loading comes before the setters below, so the free names and the "<None>" choice
        // replace whatever the template brought into those fields.
        m_attributes->propertyBox()->loadFrom(templateParameter, true);
        m_attributes->shaderBox()->loadFrom(templateParameter, true);
    }
    m_attributes->setMapChoice(QStringLiteral("<None>"));
    const QString newParameter = QStringLiteral("New Parameter");
    m_attributes->setPropertyName(freeWithSuffix(block, templateParameter ? templateParameter->name : newParameter, byName));
    m_attributes->setPropertyLabel(freeLabel(block, templateParameter ? templateParameter->label : newParameter));
    m_attributes->setVariableName(
        freeWithSuffix(block, templateParameter ? templateParameter->variable : QStringLiteral("NewParameter"), byVariable));
    resize(minimumSizeHint());
}

bool OxNewParameterDlg::checkField(const QString& text, bool allowBlank, bool inUse, const QString& message)
{
    // "Result" is refused in each of the three fields, as is an empty text, even where blanks are
    // allowed.
    if (!text.isEmpty() && text != QLatin1String("Result") && isIdentifier(text, allowBlank) && !inUse)
        return true;
    OxMessageBox::critical(m_attributes, QStringLiteral("Parameter Error"), message.arg(text), QMessageBox::Ok);
    return false;
}

void OxNewParameterDlg::accept()
{
    const TParameterBlock* block = m_attributes->parameterBlock();
    const QString variable = m_attributes->getVariableName();
    const QString name = m_attributes->getPropertyName();
    const QString label = m_attributes->getPropertyLabel();
    // The || chain stops at the first field refused, so the user sees one message at a time, in
    // the order variable, name, label.
    if (!checkField(variable, false, isUsed(block, variable, byVariable),
                    tr("The value \"%1\" is not a valid shader variable name or is already in use. Please use a "
                       "different name.")) ||
        !checkField(name, true, isUsed(block, name, byName),
                    tr("The value \"%1\" is not a valid property name or is already in use. Please use a different "
                       "name.")) ||
        !checkField(label, true, isUsed(block, label, byLabel),
                    tr("The value \"%1\" is not a valid property label or is already in use. Please use a different "
                       "name.")))
        return;
    OxBasicDialog::accept();
}

bool OxNewParameterDlg::runForInput(TShaderOutput* output, TShaderInput* input, QWidget* parent)
{
    auto* block = dynamic_cast<TParameterBlock*>(output->owner);
    if (!block)
        return false;
    // The new output stands aside while the dialog runs, so that its
    // placeholder names are not taken as in use.
    const int index = block->outputs.indexOf(output);
    block->outputs.removeAt(index);
    // The template has no owner and lives on the stack; it is declared before the dialog, which
    // keeps a pointer to it, and so outlives it.
    TShaderOutput templateParameter(nullptr, input->name, input->type, 0, MappingMode::None, QString());
    templateParameter.label = input->label.isEmpty() ? input->name : input->label;
    templateParameter.variable = input->variable.isEmpty() ? input->name : input->variable;
    templateParameter.defaultValue = input->defaultValue;
    OxNewParameterDlg dialog(&templateParameter, parent, block);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Done for Cancel too, and before applyToParameter, which expects the parameter to be an
    // output of the block.
    block->outputs.insert(index, output);
    if (accepted)
        dialog.attributes()->applyToParameter(output, block);
    return accepted;
}
