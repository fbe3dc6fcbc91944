#include "optclothpane.h"

OptClothPane::OptClothPane() : OxPane(QStringLiteral("Dynamic Clothing"))
{
    setObjectName(QStringLiteral("Dynamic Clothing"));
}
