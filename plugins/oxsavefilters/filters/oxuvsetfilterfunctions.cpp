/*
 * Holds the script text that surrounds the node loop of a UV-set preset. When the finished script
 * runs, its last line calls doDialog with Control pressed and doNoDialog otherwise; doNoDialog
 * sets up the options, reads the preferred ones if Shift is pressed or g_bDoSettings is set, and
 * calls begin(). There the nodes are collected, an undo step is opened and the loop starts. The
 * first text stops inside that loop, so whoever uses it must write the loop body and its closing
 * brace before anything that ends begin().
 */
#include "oxuvsetfilterfunctions.h"

#include "oxpresetlibrarypieces.h"

// The UV-set presets' option dialog and the start of KyActions.begin(): the
// first text ends inside the loop over the collected nodes, whose body the
// filter writes (the loader runs the UV-set scripts, a UV-set script adds
// its UV set); the second text closes begin() and starts the preset.
namespace {

// The macro follows the literal directly, so it must expand to a string literal for the two to be
// joined. The tool name is more than a title: a UV-set script passes it through stripSpaces to
// g_oSettingsHelper.set when it stores the map choice received from the loader. That choice goes
// under the key "cbMapSettings", the same key the "Replace Settings :" combo is made with, so the
// name and the key must stay in step with the script ends written elsewhere.
const char kUVSetLibraryHead[] = "var g_sTOOL_NAME = \"UV Preset\";\r\n" OX_PRESET_SCRIPT_GLOBALS;

// After the helper objects: the flag that has the option dialog read the
// preferred options.
const char kUVSetLibrarySettingsFlag[] = "var g_bDoSettings = false;\r\n"
                                         "\r\n";

// The end of makeCombo.
const char kUVSetLibraryComboEnd[] = "\tthis.m_aCmbNames.push( sKey );\r\n"
                                     "\tthis.m_aCmbObjs.push( wCombo );\r\n"
                                     "\treturn wCombo;\r\n"
                                     "}\r\n"
                                     "\r\n";

// The option dialog's tabs.
const char kUVSetLibraryDialog[] =
    "\tvar wOptionTab = this.makeTab( \"Options\", \"PresetOptionTab\" );\r\n"
    "\tvar oComboGroup = new OxVGroupBox( wOptionTab );\r\n"
    "\toComboGroup.columns = 2;\r\n"
    "\tthis.m_wSurfacesCombo = this.makeCombo( oComboGroup, \"Surfaces :\", [ g_sALL ], \"cbSurfaces\", \"PresetSurface\" );\r\n"
    "\tthis.m_wMapCombo = this.makeCombo( oComboGroup, \"Replace Settings :\", [ g_sIGNORE_MAPS, g_sABSOLUTE_MAPS ], "
    "\"cbMapSettings\", \"PresetSurfaceMap\" );\r\n"
    "\r\n"
    "\tvar wPrefTab = this.makeTab( \"Preferences\", \"PresetPrefTab\" );\r\n"
    "\tvar oPrefGroup = new OxVGroupBox( wPrefTab );\r\n"
    "\tthis.m_wRcrdOnExec = new OxCheckBox( oPrefGroup );\r\n"
    "\tthis.m_wRcrdOnExec.text = \"Set Preferred Options on Accept\";\r\n"
    "\tthis.m_wRcrdOnExec.whatsThis = this.helpText( \"PresetPrefOnAccept\" );\r\n"
    "\tthis.m_aBoolNames.push( \"rcrdOnExec\" );\r\n"
    "\tthis.m_aBoolObjs.push( this.m_wRcrdOnExec );\r\n"
    "\tvar wSetButton = this.makeButton( wPrefTab, \"&Set Preferred Options\", \"PresetSetPref\" );\r\n"
    "\twSetButton.pressed.connect( this, this.setOptions );\r\n"
    "\tvar wReadButton = this.makeButton( wPrefTab, \"&Read Preferred Options\", \"PresetReadPref\" );\r\n"
    "\twReadButton.pressed.connect( this, this.getOptions );\r\n"
    "\tvar wDefaultsButton = this.makeButton( wPrefTab, \"Restore &Default Options\", \"PresetRestoreDef\" );\r\n"
    "\twDefaultsButton.pressed.connect( this, this.setDefaults );\r\n"
    "\tvar oNotesGroup = new OxVGroupBox( wPrefTab );\r\n"
    "\toNotesGroup.title = \"Notes :\";\r\n"
    "\toNotesGroup.minimumWidth = 290;\r\n"
    "\tvar wNotes = new OxLabel( oNotesGroup );\r\n"
    "\twNotes.wordWrap = true;\r\n"
    "\twNotes.text = this.helpText( \"PresetNotes\" );\r\n";

// After the start of doDialog: its title and help, up to its layout.
const char kUVSetLibraryDialogTitle[] =
    "\tthis.m_wDlg.windowTitle = String( \"%1 (%2)\" ).arg( g_sTOOL_NAME ).arg( g_sSCRIPT_NAME );\r\n"
    "\tthis.m_wDlg.whatsThis = String( \"<b>File : </b> %1<br>\" ).arg( g_sSCRIPT_NAME ) +\r\n"
    "\t\tString( \"<b>Type : </b> %1<br>\" ).arg( getScriptType() ) +\r\n"
    "\t\tString( \"<b>Size : </b> %1<br>\" ).arg( g_oFILE.sizeStr() ) +\r\n"
    "\t\tString( \"<b>Version : </b> %1<br>\" ).arg( getScriptVersionString() ) +\r\n"
    "\t\tString( \"<b>Created : </b> %1<br>\" ).arg( g_oFILE.created( \"dddd, MMMM d yyyy h:mm ap\" ) ) +\r\n"
    "\t\tString( \"<b>Modified : </b> %1\" ).arg( g_oFILE.lastModified( \"dddd, MMMM d yyyy h:mm ap\" ) );\r\n";

// doDialog's buttons.
const char kUVSetLibraryDialogButtons[] =
    "\tvar wAcceptButton = this.makeButton( oButtonGroup, \"&Accept\", \"AcceptDialog\" );\r\n"
    "\twAcceptButton.minimumWidth = this.m_nMIN_BTN_WIDTH;\r\n"
    "\twAcceptButton.maximumHeight = this.m_nMAX_BTN_HEIGHT;\r\n"
    "\twAcceptButton.clicked.connect( this.m_wDlg, this.m_wDlg.accept );\r\n"
    "\toButtonLayout.addWidget( wAcceptButton, 0, 2 );\r\n"
    "\tvar wCancelButton = this.makeButton( oButtonGroup, \"&Cancel\", \"CancelDialog\" );\r\n"
    "\twCancelButton.minimumWidth = this.m_nMIN_BTN_WIDTH;\r\n"
    "\twCancelButton.maximumHeight = this.m_nMAX_BTN_HEIGHT;\r\n"
    "\twCancelButton.clicked.connect( this.m_wDlg, this.m_wDlg.reject );\r\n"
    "\toButtonLayout.addWidget( wCancelButton, 0, 3 );\r\n";

// doNoDialog, which reads the preferred options also when g_bDoSettings is
// set, and setDefaults.
const char kUVSetLibraryNoDialog[] = "KyInterface.prototype.doNoDialog = function(){\r\n"
                                     "\tthis.doCommon();\r\n"
                                     "\tif( g_bSHIFT_PRESSED || g_bDoSettings ){\r\n"
                                     "\t\tthis.getOptions();\r\n"
                                     "\t}\r\n"
                                     "\tg_oActions.begin();\r\n"
                                     "}\r\n"
                                     "\r\n"
                                     "KyInterface.prototype.setDefaults = function(){\r\n"
                                     "\tthis.m_wSurfacesCombo.setCurrentText( g_sALL );\r\n"
                                     "\tthis.m_wMapCombo.setCurrentText( g_sIGNORE_MAPS );\r\n"
                                     "\tthis.m_wRcrdOnExec.checked = false;\r\n"
                                     "}\r\n"
                                     "\r\n";

// The getters, the actions and begin() up to the body of its node loop.
const char kUVSetLibraryActions[] =
    "KyInterface.prototype.getSurfaces = function(){ return this.m_wSurfacesCombo.currentText; }\r\n"
    "KyInterface.prototype.getMapSettings = function(){ return this.m_wMapCombo.currentText; }\r\n"
    "\r\n"
    "/*********************************************************************/\r\n"
    "// The actions: every collected node gets the saved UV sets in one undo step.\r\n"
    "function KyActions(){\r\n"
    "\tthis.m_nSTART_TIME = Scene.getTime();\r\n"
    "\tthis.m_aNodes = [];\r\n"
    "\tthis.m_aMaterials = [];\r\n"
    "\tthis.m_aNewMaterials = [];\r\n"
    "\tthis.m_aMissingClasses = [];\r\n"
    "\tthis.m_aImagePaths = [];\r\n"
    "\tthis.m_oNode = undefined;\r\n"
    "\tthis.m_oElement = undefined;\r\n"
    "\tthis.m_sMaterialType = undefined;\r\n"
    "\tthis.m_sDefinitionFile = undefined;\r\n"
    "\tthis.m_bAskImage = true;\r\n"
    "}\r\n"
    "KyActions.superclass = Object;\r\n"
    "\r\n"
    "KyActions.prototype.begin = function(){\r\n"
    "\tvar bSelected = ( g_oGui.getSurfaces() == g_sSELECTED );\r\n"
    "\tvar bRoot = true;\r\n"
    "\tsetBusyCursor();\r\n"
    "\tthis.m_aNodes = g_oSceneHelper.collectNodes( true, true, true );\r\n"
    "\tvar aArgs = [ g_oGui.getMapSettings() ];\r\n"
    "\tbeginUndo();\r\n"
    "\tfor( var i = 0; i < this.m_aNodes.length; i++ ){\r\n"
    "\t\tthis.m_oNode = this.m_aNodes[ i ];\r\n";

} // namespace

// The text leaves two blocks open, begin() and its for loop, and defines names the loop body
// relies on. this.m_oNode is the current node, and aArgs is an array with one element, the chosen
// map setting. The loader hands aArgs to each UV-set script, which recognises the call by
// aArgs.length == 1, stores the setting and sets g_bDoSettings so that doNoDialog reads it back.
// Adding a second element to aArgs would make those scripts take their stand-alone path instead.
QString uvSetFilterFunctions()
{
    // Built on the first call and kept for the later ones. The pieces are fragments, not whole
    // functions, so their order is the order of the script: doDialog, for example, is opened by
    // kPresetListDialogStart, goes on through its title, layout and buttons, and ends in
    // kPresetListDialogRun. Moving or dropping one piece breaks the function around it.
    // g_bDoSettings is declared early, before the code that tests it.
    static const QString text =
        presetScript({kUVSetLibraryHead, kPresetHelperObjects, kUVSetLibrarySettingsFlag, kPresetListDialogFields,
                      kPresetListTabAndCombo, kUVSetLibraryComboEnd, kPresetListButtonAndDialog, kUVSetLibraryDialog,
                      kPresetListDialogStart, kUVSetLibraryDialogTitle, kPresetListDialogLayout, kUVSetLibraryDialogButtons,
                      kPresetListDialogRun, kUVSetLibraryNoDialog, kPresetListOptions, kUVSetLibraryActions});
    return text;
}

// This text expects the node loop to be closed already, since its first brace ends begin(). The
// undo step opened there is accepted under the script's name in double quotes, so a script named
// Tiger gives "Tiger". The call that starts the preset has to stay last, after every prototype
// function has been assigned. The definition gets external linkage from the extern declaration in
// the header; without that include, const would make it local to this source.
const char kUVSetFilterFunctions2[] = "\tacceptUndo( String( \"\\\"%1\\\"\" ).arg( g_sSCRIPT_NAME ) );\r\n"
                                      "\tclearBusyCursor();\r\n"
                                      "}\r\n"
                                      "\r\n"
                                      "g_bCONTROL_PRESSED ? g_oGui.doDialog() : g_oGui.doNoDialog();";
