// Code generation of a block: the analysis walk, the parameter walk and the
// shading-language code of each kind of block.
#include "macrocode.h"
#include "macrocreationscope.h"
#include "shadercodegeneration.h"
#include "shadergenerationerror.h"
#include "tparameterblock.h"
#include "tshaderblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <QStringList>
#include <algorithm>

namespace {

bool isParameterBlock(const TShaderBlock* block)
{
    // The kind is Variable for other blocks as well, so the class decides.
    return dynamic_cast<const TParameterBlock*>(block) != nullptr;
}

bool hasValue(const TShaderInput* input)
{
    return input->connectedOutput || !input->constant.isEmpty();
}

void addParameterPort(QList<TShaderInOutBase*>& ports, TShaderInOutBase* port, const QString& name)
{
    // The first registration wins: a port reached again on another branch keeps its name and its
    // place in the list.
    if (ports.contains(port))
        return;
    port->generatedName = name;
    ports.append(port);
}

// An unconnected input that may become a shader parameter.
bool isFreeInput(const TShaderInput* input)
{
    // Inputs whose variable begins with "$", global variables and inputs without a variable never
    // become parameters. The callers test the connection themselves.
    return !input->variable.isEmpty() && !input->variable.startsWith(QLatin1Char('$')) &&
           !input->hasFlag(PortFlag::GlobalVariable);
}

// A declaration line, with its initial value when one is given.
QString declaration(const QString& typeName, const QString& name, const QString& value = QString())
{
    // With type "float", name "V0" and value "1" the line is a tab and "float V0 = 1;"; an empty
    // value leaves out the " = 1".
    return QLatin1Char('\t') + typeName + QLatin1Char(' ') + name +
           (value.isEmpty() ? QString() : QStringLiteral(" = ") + value) + QStringLiteral(";\n");
}

// Declares the temporary of type `type` that holds `result`'s value, named on
// first use; returns its name.
QString declareTemporary(QString& shaderText, TShaderOutput* result, qint32 type, const QString& value)
{
    // A name given earlier is kept, so code that already refers to the result stays right.
    if (result->generatedName.isEmpty())
        result->generatedName = newTemporaryName();
    shaderText += declaration(declarationTypeName(type), result->generatedName, value);
    return result->generatedName;
}

// The type a result used more than once is declared with.
qint32 temporaryType(const TShaderOutput* result, const char* internalError)
{
    // A variant is resolved through its connections first. A type still open after that cannot be
    // declared, so generation stops; internalError tells which caller met it.
    const qint32 type = result->type == RslType::Variant ? result->resolveType() : result->type;
    if (type == RslType::Variable || type == RslType::Variant)
        throw ShaderGenerationError(QLatin1String(internalError));
    return type;
}

} // namespace

void TShaderBlock::resetCodeGeneration()
{
    useCount = 0;
    usedOutputs.clear();
    outputCode.clear();
    for (TShaderInput* input : qAsConst(inputs))
        input->generatedName.clear();
    for (TShaderOutput* output : qAsConst(outputs))
        output->generatedName.clear();
    // The counter is shared by all blocks, so they must all be reset before the first name is
    // handed out; a reset in the middle of a run would give out the same names again.
    variableCounter = 0;
}

void TShaderBlock::failWith(const QString& message)
{
    // The text stays on the block and the exception carries the block, so a handler can show both
    // the message and the place.
    errorText = message;
    throw ShaderGenerationError(this);
}

void TShaderBlock::failMandatoryInput(const TShaderInput* input)
{
    failWith(QStringLiteral("Mandatory Input \"%1\" not connected for Block \"%2\". Please connect block or use a "
                            "constant value.")
                 .arg(input->label, name));
}

void TShaderBlock::analyseForGeneration(QList<TShaderInOutBase*>& ports, TBlockList path, TBlockList& definitionBlocks,
                                        const TBlockList& networkBlocks, const TUserBlockList* userBlocks, bool subShader,
                                        TShaderOutput* usedOutput, TShaderInput* onlyInput)
{
    // The path is passed by value and holds one branch only. A block reached over two branches is
    // therefore legal, while one that meets itself upstream is a cycle; testing before the
    // recursion is what ends the walk.
    if (path.contains(this))
        failWith(QStringLiteral("Recursive call at Block \"%1\"!").arg(name));
    path.append(this);

    if ((kind == BlockKind::Function || kind == BlockKind::Procedure || kind == BlockKind::Block) && !initializeCode.isEmpty()) {
        // One definition serves every function or procedure of the same name.
        const bool definedAlready =
            kind != BlockKind::Block &&
            std::any_of(definitionBlocks.cbegin(), definitionBlocks.cend(),
                        [this](const TShaderBlock* block) { return block->kind == kind && block->evaluateCode == evaluateCode; });
        // A statement block skips the comparison by name and gets a definition of its own; this
        // test merely keeps it from being listed twice when it is reached again.
        if (!definedAlready && !definitionBlocks.contains(this))
            definitionBlocks.append(this);
    } else if (kind == BlockKind::Macro) {
        if (!globalCode.isEmpty() && !definitionBlocks.contains(this))
            definitionBlocks.append(this);
        const QStringList required = requiredBlocks.split(QLatin1Char(';'));
        // The list may end in a semicolon: "a;b;" splits into "a", "b" and an empty last part,
        // which is skipped. An empty list splits into a single empty part and asks for nothing.
        for (int i = 0; i < required.size(); ++i)
            if (i < required.size() - 1 || !required.at(i).isEmpty())
                addRequiredBlock(required.at(i), definitionBlocks, networkBlocks, userBlocks);
    }

    // useCount later decides whether the result is inserted in place or kept in a temporary. The
    // first use records the output and counts one.
    if (usedOutput && usedOutputs.isEmpty()) {
        usedOutputs.append(usedOutput);
        ++useCount;
        // A macro result handed to a macro counts once for every marker that inserts it.
        if (kind == BlockKind::Macro && usedOutput == outputs.value(0))
            for (TShaderInput* target : qAsConst(usedOutput->connectedInputs)) {
                const TShaderBlock* macro = target->owner;
                if (!macro || macro->kind != BlockKind::Macro)
                    continue;
                // The second input of a macro has the marker "%2%". If it occurs three times, the
                // value would be inserted three times, so two uses are added to the one already
                // counted.
                const QString marker = QStringLiteral("%%1%").arg(macro->inputs.indexOf(target) + 1);
                const int uses = countOccurrences(marker, macro->evaluateCode) + countOccurrences(marker, macro->initializeCode);
                if (uses >= 1)
                    useCount += uses - 1;
            }
    } else if (usedOutput && !usedOutputs.contains(usedOutput)) {
        // Another output of the same block adds no use: outputs A and B read once each leave the
        // count at 1, and a second read of A raises it to 2.
        usedOutputs.append(usedOutput);
    } else {
        // Reached by the root of the walk, which has no used output, and by an output that is read
        // again.
        ++useCount;
    }

    // A variable block's inputs are walked on its first use only.
    if (kind != BlockKind::Variable || useCount == 1)
        for (TShaderInput* input : qAsConst(inputs)) {
            // The restriction holds for this block alone; the recursion passes null, so everything
            // upstream of the chosen input is walked.
            if (onlyInput && input != onlyInput)
                continue;
            if (TShaderOutput* source = input->connectedOutput) {
                TShaderBlock* sourceBlock = source->owner;
                if (isParameterBlock(sourceBlock)) {
                    // Macro creation takes just the output in use, and so does a sub-shader unless
                    // that output is global. A full shader takes all outputs of the parameter
                    // block that are not global, connected or not.
                    if (macroCreationMode || (subShader && !source->hasFlag(PortFlag::GlobalVariable)))
                        addParameterPort(ports, source, source->variable);
                    else if (!subShader)
                        for (TShaderOutput* parameter : qAsConst(sourceBlock->outputs))
                            if (!parameter->hasFlag(PortFlag::GlobalVariable))
                                addParameterPort(ports, parameter, parameter->variable);
                }
                // The source is walked once for each input that reads it, and its own sources with
                // it. This is how a use further down raises the count of blocks far upstream.
                sourceBlock->analyseForGeneration(ports, path, definitionBlocks, networkBlocks, userBlocks, subShader, source,
                                                  nullptr);
            } else if (isFreeInput(input) && input->constant.isEmpty()) {
                // An output argument keeps its own name, since the shader's caller reads the
                // result under it. An ordinary input gets a fresh "___i" name, taken only when the
                // port is not listed yet. A default argument becomes no parameter and fails when
                // it is also required.
                if (input->hasFlag(PortFlag::OutputArgument))
                    addParameterPort(ports, input, input->generatedName.isEmpty() ? input->variable : input->generatedName);
                else if (!input->hasFlag(PortFlag::DefaultArgument) && !ports.contains(input))
                    addParameterPort(ports, input, QStringLiteral("___i") + newVariableName());
                else if (input->hasFlag(PortFlag::DefaultArgument) && input->hasFlag(PortFlag::Required))
                    failMandatoryInput(input);
            } else if (input->hasFlag(PortFlag::Required) && input->constant.isEmpty()) {
                // This input cannot become a parameter, so without a connection or a constant
                // nothing could supply its value.
                failMandatoryInput(input);
            }
        }

    // Functions, procedures and statement blocks may leave outputs open: generation turns an
    // unread call into a statement or gives the argument a temporary. A walk of one input does not
    // judge the outputs.
    if (onlyInput || kind == BlockKind::Function || kind == BlockKind::Procedure || kind == BlockKind::Block)
        return;
    for (int i = 0; i < outputs.size(); ++i) {
        const TShaderOutput* output = outputs.at(i);
        // The first output of a macro counts as mandatory even without the flag.
        if (output->connectedInputs.isEmpty() && (output->hasFlag(PortFlag::Required) || (i == 0 && kind == BlockKind::Macro)))
            failWith(QStringLiteral("Mandatory Output \"%1\" not connected for Block \"%2\"").arg(output->label, name));
    }
}

void TShaderBlock::collectParameterPorts(QList<TShaderInOutBase*>& ports, TBlockList path, bool subShader)
{
    // A cycle still has to be caught here, or the recursion would not end.
    if (path.contains(this))
        failWith(QStringLiteral("Recursive call at Block \"%1\"!").arg(name));
    path.append(this);
    for (TShaderInput* input : qAsConst(inputs)) {
        if (TShaderOutput* source = input->connectedOutput) {
            TShaderBlock* sourceBlock = source->owner;
            if (isParameterBlock(sourceBlock)) {
                // Unlike the analysis, this walk also takes the global outputs of a parameter
                // block.
                if (subShader)
                    addParameterPort(ports, source, source->variable);
                else
                    for (TShaderOutput* parameter : qAsConst(sourceBlock->outputs))
                        addParameterPort(ports, parameter, parameter->variable);
            }
            sourceBlock->collectParameterPorts(ports, path, subShader);
        } else if (isFreeInput(input) && !ports.contains(input)) {
            // An output argument is listed even when it has a constant; an ordinary input is
            // listed only without one. The test for a known port above keeps a second visit from
            // using up another generated name.
            if (input->hasFlag(PortFlag::OutputArgument))
                addParameterPort(ports, input, input->generatedName.isEmpty() ? input->variable : input->generatedName);
            else if (!input->hasFlag(PortFlag::DefaultArgument) && input->constant.isEmpty())
                addParameterPort(ports, input, QStringLiteral("___i") + newVariableName());
        }
    }
}

QString TShaderBlock::getOutputCode(QString& shaderText, TShaderOutput* output)
{
    // One run stores the code of the outputs it covers, so a second reader gets the stored text
    // and the block's statements are not written twice. Empty code counts as not made yet.
    if (outputCode.value(output).isEmpty())
        GenShaderCode(shaderText);
    return outputCode.value(output);
}

TShaderInput* TShaderBlock::firstInputWithValue(int first, int end) const
{
    // The end may lie beyond the list; the second test keeps the index valid.
    for (int i = first; i < end && i < inputs.size(); ++i)
        if (hasValue(inputs.at(i)))
            return inputs.at(i);
    return nullptr;
}

bool TShaderBlock::appendArgument(QString& shaderText, int position, QString& argumentText, const QString& separator,
                                  bool isMacro)
{
    TShaderInput* input = inputs.value(position);
    if (!input)
        return false;
    const QString ownName = input->generatedName.isEmpty() ? input->variable : input->generatedName;
    QString value;
    if (TShaderOutput* source = input->connectedOutput) {
        // The source appends its statements to shaderText during this call. Callers therefore
        // gather arguments in a separate string and write their own statement afterwards, so a
        // temporary is declared above the line that uses it.
        value = source->owner->getOutputCode(shaderText, source);
    } else if (!input->constant.isEmpty()) {
        value = input->constant;
    } else if (input->hasFlag(PortFlag::Required)) {
        // Analysis gave a free input its parameter name, which is used here. In macro creation the
        // name becomes a marker such as "%Kd%" instead.
        value = macroCreationMode ? QLatin1Char('%') + ownName + QLatin1Char('%') : ownName;
    } else if ((isMacro || input->hasFlag(PortFlag::DefaultArgument)) && !input->defaultValue.isEmpty()) {
        // An output argument must be something the call can write to, so its name is passed rather
        // than the default value.
        value = input->hasFlag(PortFlag::OutputArgument) ? ownName : input->defaultValue;
    } else if (input->hasFlag(PortFlag::NamedArgument)) {
        return true; // a named argument without a value is left out
    } else if (const TShaderInput* later = firstInputWithValue(position + 1, inputs.size())) {
        // Positional arguments cannot be skipped: with values for the first and third input only,
        // the third would slip into the second place. Without a later value the list simply ends
        // here.
        failWith(QStringLiteral("Optional Input \"%1\" not connected for Block \"%2\" but subsequent Input \"%3\" is connected")
                     .arg(input->label, name, later->label));
    } else {
        return false;
    }
    // A named argument is a pair of quoted name and value. At position 2, "Kd" with 0.5 adds a
    // comma, the quoted name, the separator and 0.5; at position 0 the leading comma is missing
    // and the one between name and value is added here.
    if (input->hasFlag(PortFlag::NamedArgument)) {
        if (position > 0)
            argumentText += QStringLiteral(", ");
        argumentText += QLatin1Char('"') + input->name + QLatin1Char('"');
        if (position == 0)
            argumentText += QStringLiteral(", ");
    }
    if (position > 0)
        argumentText += separator;
    argumentText += value;
    return true;
}

void TShaderBlock::GenShaderCode(QString& shaderText)
{
    switch (kind) {
    case BlockKind::Root:
        // The root is where a walk starts and has no code to be asked for, so a request means the
        // network is wired wrongly.
        throw ShaderGenerationError(QStringLiteral("Internal error (SBroot)"));
    case BlockKind::Function:
    case BlockKind::Procedure:
    case BlockKind::UnaryOperator:
    case BlockKind::BinaryOperator:
    case BlockKind::Macro:
    case BlockKind::Block:
        generateCallCode(shaderText);
        return;
    case BlockKind::Variable:
        generateVariableCode(shaderText);
        return;
    default:
        return; // render-time blocks and blocks of no kind make no code
    }
}

void TShaderBlock::generateCallCode(QString& shaderText)
{
    int argumentCount = inputs.size();
    if (kind == BlockKind::Block) {
        // The statement's arguments are its leading optional inputs; the rest is its body.
        argumentCount = 0;
        while (argumentCount < inputs.size() && inputs.at(argumentCount)->hasFlag(PortFlag::OptionalArgument))
            ++argumentCount;
    }
    const bool isMacro = kind == BlockKind::Macro;
    const bool conditional = kind == BlockKind::UnaryOperator && evaluateCode == QLatin1String("?");
    QString separator = QStringLiteral(", ");
    QString arguments;
    if (kind == BlockKind::BinaryOperator) {
        // The operator itself joins the operands: inputs a and b with "+" give "(a+b)". The
        // brackets keep the grouping when the text is inserted into another expression.
        separator = evaluateCode;
        arguments = QStringLiteral("(");
    } else if (isMacro) {
        // A nested call such as f(a, b) brings commas of its own, so macro arguments are joined
        // with a different mark.
        separator = QStringLiteral("~~");
    } else if (kind == BlockKind::UnaryOperator) {
        separator.clear();
        // The operator goes in front of the operand, as in "-a". For "?" the first input alone is
        // the condition, and the alternatives are added after the loop.
        arguments = conditional ? QStringLiteral("((") : evaluateCode;
        if (conditional)
            argumentCount = 1;
    }
    for (int i = 0; i < argumentCount; ++i) {
        // appendArgument looks for later values among all inputs, so a connected body input would
        // make an empty argument list fail. Looking no further than argumentCount ends the list
        // quietly instead.
        if (kind == BlockKind::Block && !hasValue(inputs.at(i)) && !firstInputWithValue(i + 1, argumentCount))
            break;
        if (!appendArgument(shaderText, i, arguments, separator, isMacro))
            break;
    }
    if (kind == BlockKind::BinaryOperator)
        arguments += QLatin1Char(')');
    if (conditional) {
        // Inputs a, b and c give "((a) ?b : c)".
        arguments += QStringLiteral(") ?");
        for (int i = 1; i < inputs.size(); ++i) {
            QString alternative;
            if (!appendArgument(shaderText, i, alternative, QString(), isMacro))
                break;
            arguments += (i > 1 ? QStringLiteral(" : ") : QString()) + alternative;
        }
        arguments += QLatin1Char(')');
    }

    if (kind == BlockKind::UnaryOperator || kind == BlockKind::BinaryOperator) {
        generateOperatorResult(shaderText, arguments);
        return;
    }
    if (isMacro) {
        // Generation goes on after a malformed marker, which the expansion reported.
        expandMacroCode(arguments, shaderText, evaluateCode, initializeCode, outputs);
        // The first output is left to generateResult, which may inline it; the others are
        // variables the macro's text sets, so their names serve as their code.
        for (int i = 1; i < outputs.size(); ++i) {
            TShaderOutput* extra = outputs.at(i);
            if (extra->generatedName.isEmpty())
                extra->generatedName = extra->variable;
            outputCode[extra] = extra->generatedName;
        }
    } else if (!generateExtraOutputs(shaderText, arguments, argumentCount)) {
        return;
    }
    generateResult(shaderText, arguments);
}

bool TShaderBlock::generateExtraOutputs(QString& shaderText, QString& arguments, int argumentCount)
{
    // A function returns its first output as its value, so its output arguments start at the
    // second. A procedure returns nothing and passes them all.
    const int firstExtra = kind == BlockKind::Function ? 1 : 0;
    for (int i = firstExtra; i < outputs.size(); ++i) {
        TShaderOutput* output = outputs.at(i);
        if (kind == BlockKind::Block && output->hasFlag(PortFlag::OutputArgument)) {
            // A variable the statement's body sets; the light variables exist already.
            bool declared = true;
            // A name set earlier is declared as it stands; the check for the light variables
            // applies only while the output has no name.
            if (output->generatedName.isEmpty()) {
                declared = output->name != QLatin1String("Cl") && output->name != QLatin1String("Ol");
                output->generatedName = declared ? newTemporaryName() : output->name;
            }
            outputCode[output] = output->generatedName;
            if (declared)
                shaderText += declaration(declarationTypeName(output->type), output->generatedName, output->defaultValue);
            continue;
        }
        // A first output without a type stands for no value and gets neither a variable nor an
        // argument.
        if (i == firstExtra && output->type == RslType::None)
            continue;
        // An unused output in front of a needed one must keep its place in the call and gets a
        // temporary. If only the third of three is connected, all three are passed; if only the
        // first is, the call ends after it.
        if (!output->hasFlag(PortFlag::Required) && output->connectedInputs.isEmpty()) {
            bool laterNeeded = false;
            for (int later = i + 1; later < outputs.size(); ++later)
                laterNeeded = laterNeeded || outputs.at(later)->hasFlag(PortFlag::Required) ||
                              !outputs.at(later)->connectedInputs.isEmpty();
            if (!laterNeeded)
                break; // trailing unused outputs are left off the call
        }
        if (output->hasFlag(PortFlag::GlobalVariable)) {
            if (output->generatedName.isEmpty())
                output->generatedName = output->variable;
        } else {
            if (output->generatedName.isEmpty())
                output->generatedName = newTemporaryName();
            // A port of open type takes the type of its first reader, or float when it merely
            // fills a place in the call.
            const qint32 type = output->type != RslType::Variable   ? output->type
                                : output->connectedInputs.isEmpty() ? RslType::Float
                                                                    : output->connectedInputs.first()->type;
            shaderText += declaration(declarationTypeName(type), output->generatedName);
        }
        if (!arguments.isEmpty())
            arguments += QStringLiteral(", ");
        // The quoted text names type and variable, as in "float d", and the variable that receives
        // the value follows it.
        if (output->hasFlag(PortFlag::NamedArgument))
            arguments +=
                QLatin1Char('"') + declarationTypeName(output->type) + QLatin1Char(' ') + output->name + QStringLiteral("\", ");
        outputCode[output] = output->generatedName;
        arguments += output->generatedName;
    }
    if (kind == BlockKind::Block) {
        // The declarations are already written at this point, ahead of the opening brace, so the
        // variables the body sets remain visible after the closing one.
        shaderText += evaluateCode + QLatin1Char('(') + arguments + QStringLiteral(")\n{\n");
        generateStatementBody(shaderText, argumentCount);
        return false;
    }
    // From here on the string holds the whole call, which generateResult places as a statement, an
    // initial value or an inline expression.
    arguments = evaluateCode + QLatin1Char('(') + arguments + QLatin1Char(')');
    return true;
}

void TShaderBlock::generateStatementBody(QString& shaderText, int firstBodyInput)
{
    const bool isMacro = kind == BlockKind::Macro;
    for (int i = firstBodyInput; i < inputs.size(); ++i) {
        const TShaderInput* input = inputs.at(i);
        QString value;
        // Statements made upstream land between the braces, unless an earlier request already
        // wrote them further up.
        if (!appendArgument(shaderText, i, value, QString(), isMacro))
            break;
        if (!input->hasFlag(PortFlag::OutputArgument))
            continue; // only the code made upstream counts
        // Input and output are paired by variable, or by name where the variable is empty, so both
        // ports need the same text for the body to hand its value out.
        const QString key = input->variable.isEmpty() ? input->name : input->variable;
        const TShaderOutput* target = nullptr;
        for (const TShaderOutput* output : qAsConst(outputs))
            if (output->hasFlag(PortFlag::OutputArgument) &&
                (output->variable.isEmpty() ? output->name : output->variable) == key) {
                target = output;
                break;
            }
        if (!target)
            failWith(QStringLiteral("Output parameter \"%1\" not found in Block \"%2\".").arg(input->label, name));
        // The upstream code may already have produced the output's own variable; assigning it to
        // itself would add nothing.
        if (target->generatedName != value)
            shaderText += target->generatedName + QStringLiteral(" = ") + value + QStringLiteral(";\n");
    }
    shaderText += QStringLiteral("}\n");
}

void TShaderBlock::generateResult(QString& shaderText, QString& arguments)
{
    TShaderOutput* result = outputs.value(0);
    // Nobody reads the returned value, but the call may still set its output arguments, so it has
    // to be written.
    if (kind == BlockKind::Procedure || !result || result->connectedInputs.isEmpty()) {
        shaderText += arguments + QStringLiteral(";\n"); // the call is a statement
        return;
    }
    // A call f(a) read once is inserted where it is read. Read twice, it is stored in a variable
    // such as V0 first, so that it is evaluated once and both readers name the variable.
    if (useCount > 1) {
        const qint32 type = temporaryType(result, "Internal error in GenShaderCode 2");
        if (result->hasFlag(PortFlag::GlobalVariable)) {
            // A call text equal to the variable's own name needs no assignment.
            if (result->variable != arguments)
                shaderText += QLatin1Char('\t') + result->variable + QStringLiteral(" = ") + arguments + QStringLiteral(";\n");
            arguments = result->variable;
        } else {
            arguments = declareTemporary(shaderText, result, type, arguments);
        }
    }
    outputCode[result] = arguments;
}

void TShaderBlock::generateOperatorResult(QString& shaderText, QString& arguments)
{
    TShaderOutput* result = outputs.value(0);
    // An operator has no effect besides its value, so without an output nothing is written, unlike
    // a call.
    if (!result)
        return;
    // As for calls, (a+b) read more than once is stored and then named; read once, it stays
    // inline.
    if (useCount > 1) {
        const qint32 type = temporaryType(result, "Internal error in GenShaderCode 1");
        if (result->hasFlag(PortFlag::GlobalVariable)) {
            if (result->generatedName.isEmpty())
                result->generatedName = result->variable;
            shaderText += result->generatedName + QStringLiteral(" = ") + arguments + QStringLiteral(";\n");
        } else {
            declareTemporary(shaderText, result, type, arguments);
        }
        arguments = result->generatedName;
    }
    outputCode[result] = arguments;
}

void TShaderBlock::generateVariableCode(QString& shaderText)
{
    // The value stays empty when the input has none, and the declaration or assignment below then
    // does without it.
    QString value;
    if (!inputs.isEmpty())
        appendArgument(shaderText, 0, value, QString(), false);
    const bool parameters = isParameterBlock(this);
    if (outputs.size() >= 2) {
        for (TShaderOutput* output : qAsConst(outputs)) {
            // Global variables, macro variables and shader parameters exist already and keep their
            // own names; the other outputs need a declared temporary.
            const bool macroInput = output->hasFlag(PortFlag::GlobalVariable) || output->hasFlag(PortFlag::MacroVariable);
            if (macroInput || parameters) {
                if (output->generatedName.isEmpty())
                    output->generatedName = output->variable;
            } else {
                if (output->generatedName.isEmpty())
                    output->generatedName = newTemporaryName();
                shaderText += declaration(declarationTypeName(output->type), output->generatedName);
            }
            // generatedName stays plain while the stored code may be wrapped for a macro, such as
            // "%Kd%" for a macro input, so wrapping never piles up.
            QString code = output->generatedName;
            if (macroCreationMode && macroInput)
                code = QLatin1Char('%') + code + QLatin1Char('%');
            else if (macroCreationMode && parameters)
                code = localVariableText(code);
            outputCode[output] = code;
        }
        return;
    }
    TShaderOutput* output = outputs.value(0);
    if (!output)
        return;
    // A shader parameter is declared in the shader's head, so its name alone is the code.
    if (parameters) {
        if (output->generatedName.isEmpty())
            output->generatedName = output->variable;
        outputCode[output] = output->generatedName;
        return;
    }
    const bool global = output->hasFlag(PortFlag::GlobalVariable);
    if (global) {
        // The global is read, or set from the input.
        if (!value.isEmpty() && evaluateCode != value)
            shaderText += QLatin1Char('\t') + evaluateCode + QStringLiteral(" = ") + value + QStringLiteral(";\n");
        outputCode[output] = evaluateCode;
        return;
    }
    // A plain variable is declared here with its input's value, or without an initial value when
    // it has none, and readers get the same local name that the declaration uses.
    const QString local = localVariableText(evaluateCode);
    shaderText += declaration(declarationTypeName(output->type), local, value);
    outputCode[output] = local;
}
