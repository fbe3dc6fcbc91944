#pragma once

#include "ioxzr.h"

#include <QByteArray>
#include <QString>

// Text handed to the host stays in the wrapper that returns it.
inline OxZRText oxZRText(const QString& text)
{
    return reinterpret_cast<OxZRText>(text.utf16());
}

inline QString oxZRString(OxZRText text)
{
    return text ? QString::fromUtf16(text) : QString();
}

// A label, or the name when the label is empty.
inline QString oxZRLabelOrName(const QString& label, const QString& name)
{
    return label.isEmpty() ? name : label;
}
