#pragma once

#include <QString>
#include <QtGlobal>

class VDShaderDef;

// Asks for the name and the light type of a new light definition; a null
// name and -1 when the dialog is cancelled.
void inputLightNameAndType(qint32& lightType, QString& name);

// The catalogue's command for a new shader under the selected item: asks for
// its name, writes its definition file and puts it into the folder that holds
// the item. Null when cancelled or when the file cannot be made, which a
// message tells.
VDShaderDef* createNewShaderDef(VDShaderDef* selected);
