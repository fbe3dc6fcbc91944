/*
 * Turns the part of a network that feeds one input into a block file, by running code generation
 * in macro-creation mode and then rewriting the named markers it leaves as numbered ones.
 * Generation fills a port list, a body and an expression. The ports, made unique and sorted,
 * become the parameters, and a parameter's place in that order is both the number in its marker
 * and its turn when inputs are added to the prototype. Capture, sorting, renumbering and adding
 * inputs therefore have to keep this sequence. Each failure on the way shows a box and returns
 * null.
 */
#include "macrocreation.h"

#include "macrocreationscope.h"
#include "oxapp.h"
#include "oxmessagebox.h"
#include "shaderbuilderpaths.h"
#include "shadergenerationerror.h"
#include "tmacro.h"
#include "tshaderblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <QFile>
#include <QStringList>
#include <algorithm>

namespace {

// Has to be the same sign that localVariableText puts around a name, or no local marker would be
// found here.
const QChar localMarkerSign(0x00A7);

QWidget* boxParent()
{
    return oxApp ? oxApp->getDialogParent() : nullptr;
}

void showParseError(const QString& text)
{
    OxMessageBox::critical(boxParent(), QStringLiteral("Parse Error"), text);
}

// The text a port has between the percent signs of its parameter marker: the generated name wins,
// and the plain variable stands in when there is none.
QString markerName(const TShaderInOutBase* port)
{
    return port->generatedName.isEmpty() ? port->variable : port->generatedName;
}

// Numbers the local-variable markers of `body` (1, 2, ... by first
// appearance) in place and lists their old names; false for an unpaired sign.
bool renumberLocalMarkers(QString& body, QStringList& names)
{
    int position = 0;
    // With signs around the names, "§a§+§b§*§a§" becomes "§1§+§2§*§1§" and `names` holds a, b. A
    // repeated name finds its old entry and so gets its old number.
    while ((position = body.indexOf(localMarkerSign, position)) >= 0) {
        const int closing = body.indexOf(localMarkerSign, position + 1);
        if (closing < 0)
            return false;
        const QString name = body.mid(position + 1, closing - position - 1);
        if (!names.contains(name))
            names.append(name);
        const QString number = QString::number(names.indexOf(name) + 1);
        body.replace(position + 1, name.size(), number);
        // `position` still stands on the opening sign, so the number's length plus the two signs
        // leads just past the closing one. A smaller step would take that closing sign for the
        // start of the next marker.
        position += number.size() + 2;
    }
    return true;
}

// The macro input's name: the globals of colour and opacity get readable ones.
QString inputName(const TShaderInOutBase* port)
{
    // Only outputs flagged as global variables are renamed; an input whose variable is "Cs" keeps
    // that name.
    if (dynamic_cast<const TShaderOutput*>(port) && port->hasFlag(PortFlag::GlobalVariable)) {
        if (port->variable == QLatin1String("Cs"))
            return QStringLiteral("DiffuseColor");
        if (port->variable == QLatin1String("Os"))
            return QStringLiteral("OpacityStrength");
    }
    return port->variable;
}

} // namespace

TMacro* createMacroFromInput(const QString& name, TShaderInput* input, const TBlockList& networkBlocks,
                             const TUserBlockList* userBlocks)
{
    const QString folder = getMacroBlocksPath();
    forceDirectories(folder);
    const QString fileName = folder + QLatin1Char('/') + name + QStringLiteral(".oxb");
    // Tested before the blocks are reset, so a name collision leaves the network's generation
    // state as it was.
    if (QFile::exists(fileName)) {
        OxMessageBox::critical(
            boxParent(), QStringLiteral("Collision Error"),
            QStringLiteral("The macro named \"%1\" could not be created! The macro already exists. Please choose another name.")
                .arg(name));
        return nullptr;
    }
    for (TShaderBlock* block : networkBlocks)
        block->resetCodeGeneration();

    TShaderBlock* owner = input->owner;
    QList<TShaderInOutBase*> ports;
    TBlockList definitionBlocks;
    QString body;
    QString expression;
    try {
        // Lives only inside the try block: unwinding ends it before a handler runs, so the mode is
        // already off when an error box opens.
        MacroCreationScope scope;
        owner->analyseForGeneration(ports, TBlockList(), definitionBlocks, networkBlocks, userBlocks, false, nullptr, input);
        owner->appendArgument(body, owner->inputs.indexOf(input), expression, QString(), owner->kind == BlockKind::Macro);
    } catch (const ShaderGenerationError& error) {
        showParseError(error.message());
        return nullptr;
    } catch (...) {
        showParseError(QStringLiteral("An unexpected exception occurred."));
        return nullptr;
    }

    // The required list names definition blocks by their evaluate code, which is what
    // addRequiredBlock compares network blocks with.
    QStringList required;
    for (const TShaderBlock* block : qAsConst(definitionBlocks))
        required.append(block->evaluateCode);

    // A port listed twice must count once. Its first number would replace all of its markers, and
    // the second would belong to an input that nothing in the code uses.
    QList<TShaderInOutBase*> parameters;
    for (TShaderInOutBase* port : qAsConst(ports))
        if (!parameters.contains(port))
            parameters.append(port);
    // Stable, so ports with equal variables keep the order in which generation found them.
    std::stable_sort(parameters.begin(), parameters.end(),
                     [](const TShaderInOutBase* a, const TShaderInOutBase* b) { return a->variable < b->variable; });

    QStringList localNames;
    if (!renumberLocalMarkers(body, localNames)) {
        showParseError(QStringLiteral("An error occurred while parsing the shader source."));
        return nullptr;
    }
    // The pattern "%%1%" is a literal percent sign, the place marker %1 and another percent sign,
    // so k = 0 gives "%1%". Body and expression must get the same number, since both refer to the
    // same inputs.
    for (int k = 0; k < parameters.size(); ++k) {
        const QString marker = QLatin1Char('%') + markerName(parameters.at(k)) + QLatin1Char('%');
        const QString numbered = QStringLiteral("%%1%").arg(k + 1);
        expression.replace(marker, numbered);
        body.replace(marker, numbered);
    }
    // The expression follows the numbers the body's names were given, so a temporary set in the
    // body and used in the expression stays the same one: the first name in the list becomes "§1§"
    // in both.
    for (int i = 0; i < localNames.size(); ++i)
        expression.replace(localMarkerSign + localNames.at(i) + localMarkerSign,
                           localMarkerSign + QString::number(i + 1) + localMarkerSign);

    auto* macro = new TMacro(expression, fileName, name, input->type, body, localNames.size(), required.join(QLatin1Char(';')));
    // Inputs are added in the order of `parameters`, so that marker "%1%" meets the first input,
    // "%2%" the second and so on.
    for (const TShaderInOutBase* port : qAsConst(parameters)) {
        const QString portName = inputName(port);
        TShaderInput* made =
            macro->prototype->addInput(portName, port->type, port->flags | PortFlag::Required | PortFlag::MacroVariable);
        made->label = portName;
        // A generated name is kept as the variable; the readable name, such as DiffuseColor for a
        // global Cs, serves there only when no name was generated.
        made->variable = port->generatedName.isEmpty() ? portName : port->generatedName;
        made->defaultValue = port->defaultValue;
    }
    if (!macro->save()) {
        // The macro still belongs to this function here, so it is freed before the failure is
        // shown.
        delete macro;
        OxMessageBox::critical(boxParent(), QStringLiteral("Macro Creation Error"),
                               QStringLiteral("The macro \"%1\" could not be written to \"%2\".").arg(name, fileName));
        return nullptr;
    }
    OxMessageBox::information(boxParent(), QStringLiteral("Macro Created"), QStringLiteral("Macro \"%1\" created.").arg(name));
    return macro;
}
