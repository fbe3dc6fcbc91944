/*
 * Expands a macro block's code into an expression and the statements that it needs. Arguments
 * replace the numbered markers in both parts, then local markers get fresh names so that repeated
 * expansions don't share variables. The first bad marker is reported in a message box and ends the
 * expansion with false.
 */
#include "macrocode.h"

#include "oxapp.h"
#include "oxmessagebox.h"
#include "shaderbuilderutils.h"
#include "tshaderoutput.h"

#include <QStringList>

namespace {

const QChar sectionSign(0x00A7);

void reportMarkerError(const QString& caption, const QString& text)
{
    OxMessageBox::critical(oxApp ? oxApp->getDialogParent() : nullptr, caption, text, QMessageBox::Ok);
}

// The arguments joined by "~~"; a trailing empty piece is no argument.
QStringList splitMacroArguments(const QString& argumentsText)
{
    // "a~~b~~" gives "a" and "b". An empty text splits into one empty piece, so last() is valid
    // and the result is an empty list. Empty pieces elsewhere stay and keep the later arguments at
    // their numbers.
    QStringList arguments = argumentsText.split(QStringLiteral("~~"));
    if (arguments.last().isEmpty())
        arguments.removeLast();
    return arguments;
}

// Replaces each "%N%" by argument N, scanning on after the inserted text.
bool expandParameterMarkers(QString& text, const QStringList& arguments)
{
    int position = 0;
    for (int start; (start = text.indexOf(QLatin1Char('%'), position)) >= 0;) {
        const int end = text.indexOf(QLatin1Char('%'), start + 1);
        if (end < 0) {
            reportMarkerMismatch(QStringLiteral("%"));
            return false;
        }
        // The text between the two signs must be a number, so "%%" is reported as an error and is
        // no way to write a percent sign.
        const QString token = text.mid(start + 1, end - start - 1);
        bool isNumber = false;
        const int number = token.toInt(&isNumber);
        if (!isNumber) {
            reportNonNumericToken(token);
            return false;
        }
        // Markers count from 1 and the list from 0: with two arguments, "%2%" takes
        // arguments.at(1) and "%3%" is refused.
        if (number < 1 || number > arguments.size()) {
            reportParameterIdOutOfRange(number);
            return false;
        }
        const QString& argument = arguments.at(number - 1);
        text.replace(start, end - start + 1, argument);
        // Continuing behind the argument keeps a percent sign inside it from being read as a
        // marker. In "f(%1%)" with the argument "P", start is 2 and the scan goes on at 3.
        position = start + argument.size();
    }
    return true;
}

// Gives each distinct "§name§" of the statements a fresh name, in the
// statements, in the expression and in the outputs of that variable.
bool expandLocalMarkers(QString& statements, QString& expression, const QList<TShaderOutput*>& outputs)
{
    int position = 0;
    for (int start; (start = statements.indexOf(sectionSign, position)) >= 0;) {
        const int end = statements.indexOf(sectionSign, start + 1);
        if (end < 0) {
            reportMarkerMismatch(QString(sectionSign));
            return false;
        }
        const QString marker = statements.mid(start, end - start + 1);
        const QString freshName = QStringLiteral("___m") + newVariableName();
        position = start + freshName.size();
        // Renaming every later occurrence at once gives one variable one name; the loop then meets
        // only markers with other names.
        QString rest = statements.mid(end + 1);
        replaceMarker(rest, marker, freshName);
        statements = statements.left(start) + freshName + rest;
        replaceMarker(expression, marker, freshName);
        // Outputs that already have a generated name keep it.
        for (TShaderOutput* output : outputs)
            if (output->generatedName.isEmpty() && output->variable == marker)
                output->generatedName = freshName;
    }
    return true;
}

} // namespace

bool expandMacroCode(QString& argumentsText, QString& body, const QString& evaluateCode, const QString& initializeCode,
                     const QList<TShaderOutput*>& outputs)
{
    // The arguments must be split off first, because argumentsText is both input and result and
    // the next line overwrites it with the expression.
    const QStringList arguments = splitMacroArguments(argumentsText);
    argumentsText = evaluateCode;
    if (!expandParameterMarkers(argumentsText, arguments))
        return false;
    // Without statements there are no locals to rename, and body stays as it was.
    if (initializeCode.isEmpty())
        return true;
    QString statements = initializeCode;
    if (!expandParameterMarkers(statements, arguments) || !expandLocalMarkers(statements, argumentsText, outputs))
        return false;
    // Reached only when all markers were expanded, so a failure never leaves partial statements in
    // body, although argumentsText has changed by then.
    body += statements + QLatin1Char('\n');
    return true;
}

void reportMarkerMismatch(const QString& marker)
{
    reportMarkerError(QStringLiteral("Mismatch Error"),
                      QStringLiteral("There is a mismatch in the number of \"%1\" markers.").arg(marker));
}

void reportNonNumericToken(const QString& token)
{
    reportMarkerError(QStringLiteral("Value Error"),
                      QStringLiteral("Token \"%1\" is not a number. Please choose a numeric value.").arg(token));
}

void reportParameterIdOutOfRange(int number)
{
    reportMarkerError(QStringLiteral("Range Error"),
                      QStringLiteral("Parameter ID \"%1\" is out of range. Please choose a lower value.").arg(number));
}
