/*
 * Decides whether a text may name a shader block's port and tells the user when it may not.
 * validatePortName() applies the whole rule: it settles the section-sign form first, then the
 * reserved name and the identifier form, and last looks for a port that already has the variable.
 * Both duplicate checks share one search and differ only in the field they read. By the time a
 * name is refused its message box has been shown, so callers need not add one; the plain
 * identifier tests stay silent.
 */
#include "parameternamerules.h"

#include "oxapp.h"
#include "oxmessagebox.h"
#include "tshaderblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <functional>

namespace {

const QChar sectionSign(0xA7);

bool isAsciiLetter(QChar c)
{
    // QChar::isLetter() would also accept letters such as 'é', which the ASCII ranges keep out.
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

QWidget* messageParent()
{
    return oxApp ? oxApp->getDialogParent() : nullptr;
}

bool takesSectionNames(const TShaderBlock* block)
{
    return block->kind == BlockKind::Function || block->kind == BlockKind::Procedure || block->kind == BlockKind::Macro ||
           block->kind == BlockKind::Block;
}

// Whether a port of the searched side other than `port` has `field` equal to `name`.
bool isDuplicate(TShaderBlock* block, const QString& name, const TShaderInOutBase* port, const QString& what, bool outputsOnly,
                 const std::function<QString(const TShaderInOutBase*)>& field)
{
    if (!block)
        return false;
    const bool outputs = outputsOnly || dynamic_cast<const TShaderOutput*>(port);
    QList<const TShaderInOutBase*> ports;
    if (outputs)
        for (const TShaderOutput* output : qAsConst(block->outputs))
            ports.append(output);
    else
        for (const TShaderInput* input : qAsConst(block->inputs))
            ports.append(input);
    for (const TShaderInOutBase* other : qAsConst(ports)) {
        // The port itself is passed over, so it can keep its own name; the comparison heeds case,
        // so "Color" and "color" may stand side by side.
        if (other == port || field(other) != name)
            continue;
        OxMessageBox::critical(
            messageParent(), QStringLiteral("Parameter Error"),
            QObject::tr("The value \"%1\" for property \"%2\" already exists! Please use a different name").arg(name, what),
            QMessageBox::Ok);
        return true;
    }
    return false;
}

} // namespace

bool isIdentifierStart(const QString& text)
{
    return !text.isEmpty() && (text[0] == QLatin1Char('_') || isAsciiLetter(text[0]));
}

bool isIdentifier(const QString& text, bool allowBlank)
{
    // Settles the empty text and the first character: "2d" and " a" fail here, while "a b" gets
    // through the loop only with allowBlank.
    if (!isIdentifierStart(text))
        return false;
    for (const QChar c : text)
        if (!(c == QLatin1Char('_') || isAsciiLetter(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
              (allowBlank && c == QLatin1Char(' '))))
            return false;
    return true;
}

bool validatePortName(TShaderBlock* block, const TShaderInOutBase* port, const QString& what, const QString& name)
{
    if (!name.isEmpty()) {
        const bool outputSide = !port || dynamic_cast<const TShaderOutput*>(port);
        if (name.startsWith(sectionSign) && outputSide && block && takesSectionNames(block)) {
            // "§a§" is accepted without a duplicate search; "§a" leaves this branch and is
            // reported as invalid below.
            if (name.endsWith(sectionSign))
                return true;
        } else if (name != QLatin1String("Result") && isIdentifier(name, false)) {
            // isDuplicate() reports a clash itself, so returning here keeps the invalid-name
            // message from following it.
            return !isDuplicateVariable(block, name, port, what, false);
        }
    }
    reportInvalidName(name, what);
    return false;
}

bool isDuplicateVariable(TShaderBlock* block, const QString& name, const TShaderInOutBase* port, const QString& what,
                         bool outputsOnly)
{
    return isDuplicate(block, name, port, what, outputsOnly, [](const TShaderInOutBase* other) { return other->variable; });
}

bool isDuplicateLabel(TShaderBlock* block, const QString& name, const TShaderInOutBase* port, const QString& what,
                      bool outputsOnly)
{
    return isDuplicate(block, name, port, what, outputsOnly, [](const TShaderInOutBase* other) { return other->label; });
}

void reportInvalidName(const QString& name, const QString& what)
{
    OxMessageBox::critical(
        messageParent(), QStringLiteral("Parameter Error"),
        QObject::tr("The value \"%1\" for property \"%2\" is invalid! Please use a different name").arg(name, what),
        QMessageBox::Ok);
}
