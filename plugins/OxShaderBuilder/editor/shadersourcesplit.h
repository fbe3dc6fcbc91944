#pragma once

#include <QList>
#include <QString>

class TShaderInput;

// A shading-language source cut into the code before the shader (global
// code) and the shader's body, from its opening brace to the end. The
// shader starts at the first shader keyword (surface, displacement, light,
// volume, imager) outside block comments that begins a line; a keyword with
// only blanks or tabs before it on its line counts as beginning it. Without
// any, the header is empty and the body is the whole text.
QString splitShaderSource(const QString& text, QString& header);

// Replaces each whole-word use of the n-th input's variable (n from 1) by
// "%n%". A letter or "_" before the name, or a letter, digit or "_" after
// it, makes it another word; a digit before it does not.
void replaceParameterNames(QString& text, const QList<TShaderInput*>& inputs);
