/*
 * Writes the text through qWarning, without the quotes QDebug adds to strings.
 */
#include "oxshaderwarning.h"

#include <QDebug>

void oxShaderWarning(const QString& text)
{
    qWarning().noquote() << text;
}
