#pragma once

#include "tshaderkeys.h"

#include <QString>
#include <QStringList>

class OxUserBlockEditorDlg;
class TShaderBlock;
class TShaderInOutBase;
class TShaderInput;
class TShaderOutput;

// Ports and rows for the tests of the function and macro editors.
namespace blockeditortest {

// A float input or output whose variable is `variable`, labelled `label` or
// its variable; outputs are output arguments unless told otherwise.
TShaderInput* addInput(TShaderBlock* block, const char* variable, const char* label = nullptr);
TShaderOutput* addOutput(TShaderBlock* block, const char* variable, quint32 flags = PortFlag::OutputArgument);
TShaderInOutBase* findPort(const TShaderBlock* block, const QString& variable);
bool isConnected(const TShaderInOutBase* port);
// Makes the row of the port of `variable` current, as a click does.
void selectRow(OxUserBlockEditorDlg& dialog, const QString& variable);
QStringList column(const OxUserBlockEditorDlg& dialog, int index);

} // namespace blockeditortest
