#include "oxtranslucencebrick.h"

OxTranslucenceBrick::OxTranslucenceBrick() = default;

QString OxTranslucenceBrick::getPreferredName() const
{
    return QStringLiteral("Translucence");
}
