#include "opanel.h"

OPanel::OPanel() : OxElementData(QStringLiteral("OPanelData")) {}
