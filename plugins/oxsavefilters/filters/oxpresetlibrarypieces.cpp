/*
 * Holds the script source that the preset libraries have in common, cut into fragments, and joins
 * fragments into one text. Many cuts fall inside a function: one piece opens a body and a later
 * one closes it, so a piece can only be moved or edited together with its neighbours. In both
 * kinds of dialog the script runs the same way: doCommon builds the widgets and ends with
 * setDefaults, getOptions then overlays the stored settings, and g_oActions.begin does the work.
 * doDialog puts exec between the last two, while doNoDialog shows nothing and reads the settings
 * only with Shift held.
 */
#include "oxpresetlibrarypieces.h"

// The helper objects every preset script makes.
#define OX_PRESET_HELPER_OBJECTS                                                                                                 \
    "var g_oGui = new KyInterface;\r\n"                                                                                          \
    "var g_oActions = new KyActions;\r\n"                                                                                        \
    "var g_oStringHelper = new OxStringHelper;\r\n"                                                                              \
    "var g_oArrayHelper = new OxArrayHelper;\r\n"                                                                                \
    "var g_oPresetHelper = new OxPresetHelper;\r\n"                                                                              \
    "var g_oSettingsHelper = new OxSettingsHelper;\r\n"                                                                          \
    "var g_oSceneHelper = new OxSceneHelper;\r\n"

// The option dialog's constructor up to its widget lists: its margins and sizes.
#define OX_PRESET_DIALOG_SIZES                                                                                                   \
    "function KyInterface(){\r\n"                                                                                                \
    "\tthis.m_nMARGIN = 5;\r\n"                                                                                                  \
    "\tthis.m_nSPACING = 5;\r\n"                                                                                                 \
    "\tthis.m_nMIN_BTN_WIDTH = 80;\r\n"                                                                                          \
    "\tthis.m_nMAX_BTN_HEIGHT = 20;\r\n"                                                                                         \
    "\tthis.m_nWIDGET_WIDTH = 190;\r\n"

// The end of doDialog's run: the options recorded when asked, then begin.
#define OX_PRESET_DIALOG_RUN_END                                                                                                 \
    "\t\t\tthis.setOptions();\r\n"                                                                                               \
    "\t\t}\r\n"                                                                                                                  \
    "\t\tg_oActions.begin();\r\n"                                                                                                \
    "\t}\r\n"                                                                                                                    \
    "}\r\n"                                                                                                                      \
    "\r\n"

// The same macro opens kPresetPairDialogFields, so an edit to it reaches both kinds of dialog.
// There `new KyInterface` stands ahead of the function it calls, which works because script
// function declarations are hoisted. The prototype methods are assigned further down and do not
// exist yet at that moment, so the constructor may set fields but must not call methods such as
// helpText.
const char kPresetHelperObjects[] = OX_PRESET_HELPER_OBJECTS;

// Begins inside doCommon, whose body kPresetListButtonAndDialog opened, and closes it. setDefaults
// comes last there because it needs the option widgets to exist, and it has to run before
// getOptions, which passes each widget's current state along with its key. The piece ends with
// doDialog open, for the title and the layout to follow.
const char kPresetListDialogStart[] = "\r\n"
                                      "\tthis.setDefaults();\r\n"
                                      "}\r\n"
                                      "\r\n"
                                      "KyInterface.prototype.doDialog = function(){\r\n"
                                      "\tthis.doCommon();\r\n";

// The dialogs whose option widgets are kept in lists of names and objects
// (pose, character and UV-set presets).

const char kPresetListDialogFields[] =
    "/*********************************************************************/\r\n"
    "// The option dialog: every option widget is registered with its settings key.\r\n" OX_PRESET_DIALOG_SIZES
    "\tthis.m_aBoolNames = [];\r\n"
    "\tthis.m_aBoolObjs = [];\r\n"
    "\tthis.m_aStrNames = [];\r\n"
    "\tthis.m_aStrObjs = [];\r\n"
    "\tthis.m_aCmbNames = [];\r\n"
    "\tthis.m_aCmbObjs = [];\r\n"
    "}\r\n"
    "KyInterface.superclass = Object;\r\n"
    "\r\n"
    "KyInterface.prototype.helpText = function( sKey ){\r\n"
    "\treturn App.getHelpMgr().getHelpString( sKey );\r\n"
    "}\r\n"
    "\r\n";

// makeTab parents its page to m_wTabStack, so it can be called only after doCommon has made that
// widget. makeCombo is left open after the help text: the piece that follows must add sKey to
// m_aCmbNames and wCombo to m_aCmbObjs, then close the body. A combo box missing from those lists
// would still be shown, but getOptions and setOptions would pass it by.
const char kPresetListTabAndCombo[] = "KyInterface.prototype.makeTab = function( sTitle, sHelpKey ){\r\n"
                                      "\tvar oTab = new OxVGroupBox( this.m_wTabStack );\r\n"
                                      "\toTab.flat = true;\r\n"
                                      "\toTab.whatsThis = this.helpText( sHelpKey );\r\n"
                                      "\tthis.m_wTabStack.addTab( oTab, sTitle );\r\n"
                                      "\treturn oTab;\r\n"
                                      "}\r\n"
                                      "\r\n"
                                      "KyInterface.prototype.makeCombo = function( oParent, sLabel, aItems, sKey, sHelpKey ){\r\n"
                                      "\tvar wLabel = new OxLabel( oParent );\r\n"
                                      "\twLabel.text = sLabel;\r\n"
                                      "\twLabel.alignment = 0x0082;\r\n"
                                      "\twLabel.whatsThis = this.helpText( sHelpKey );\r\n"
                                      "\tvar wCombo = new OxComboBox( oParent );\r\n"
                                      "\tfor( var i = 0; i < aItems.length; i++ ){\r\n"
                                      "\t\twCombo.insertItem( aItems[ i ] );\r\n"
                                      "\t}\r\n"
                                      "\twCombo.minimumWidth = this.m_nWIDGET_WIDTH;\r\n"
                                      "\twCombo.whatsThis = wLabel.whatsThis;\r\n";

// Starts a new function, so makeCombo must have been closed before it. doCommon stays open after
// the tab stack is made; the script's own tabs and option widgets go in here, and
// kPresetListDialogStart ends the body.
const char kPresetListButtonAndDialog[] = "KyInterface.prototype.makeButton = function( oParent, sText, sHelpKey ){\r\n"
                                          "\tvar wButton = new OxPushButton( oParent );\r\n"
                                          "\twButton.text = sText;\r\n"
                                          "\twButton.whatsThis = this.helpText( sHelpKey );\r\n"
                                          "\treturn wButton;\r\n"
                                          "}\r\n"
                                          "\r\n"
                                          "KyInterface.prototype.doCommon = function(){\r\n"
                                          "\tthis.m_wDlg = new OxDialog();\r\n"
                                          "\tthis.m_wTabStack = new OxTabWidget( this.m_wDlg );\r\n"
                                          "\r\n";

// Belongs in doDialog after doCommon, since it lays out m_wDlg and m_wTabStack. The tabs take row
// 0 and the button box row 1, both across columns 0 to 2. Inside the box column 1 alone gets a
// stretch, so it takes up the spare width and keeps buttons in columns 0 and 2 at the two edges.
// oButtonGroup and oButtonLayout are locals that the button code following in the same function
// can use.
const char kPresetListDialogLayout[] = "\tvar oDlgLayout = new OxGridLayout( this.m_wDlg );\r\n"
                                       "\toDlgLayout.margin = this.m_nMARGIN;\r\n"
                                       "\toDlgLayout.spacing = this.m_nSPACING;\r\n"
                                       "\toDlgLayout.addMultiCellWidget( this.m_wTabStack, 0, 0, 0, 2 );\r\n"
                                       "\tvar oButtonGroup = new OxGroupBox( this.m_wDlg );\r\n"
                                       "\toButtonGroup.flat = true;\r\n"
                                       "\toDlgLayout.addMultiCellWidget( oButtonGroup, 1, 1, 0, 2 );\r\n"
                                       "\tvar oButtonLayout = new OxGridLayout( oButtonGroup );\r\n"
                                       "\toButtonLayout.margin = this.m_nMARGIN;\r\n"
                                       "\toButtonLayout.spacing = this.m_nSPACING;\r\n"
                                       "\toButtonLayout.setColStretch( 1, 1 );\r\n";

// The size limit is taken from the minimum size hint, so this must come after every widget and
// layout is in place. m_wRcrdOnExec is not among the fields the constructor sets; the script's own
// part has to create it before this runs. The shared ending closes both conditions and the
// function: an accepted dialog stores the options only if that box is checked but calls begin
// either way, and a cancelled one does neither.
const char kPresetListDialogRun[] = "\tthis.m_wDlg.maximumSize = this.m_wDlg.minimumSizeHint;\r\n"
                                    "\tthis.getOptions();\r\n"
                                    "\tif( this.m_wDlg.exec() ){\r\n"
                                    "\t\tif( this.m_wRcrdOnExec.checked ){\r\n" OX_PRESET_DIALOG_RUN_END;

// The name and object lists run in parallel: entry i of one belongs to entry i of the other, so
// both must be appended to together. A name without its object would shift the later pairs and
// leave the last name with an undefined object. Both functions build the settings path from
// g_sTOOL_NAME with its spaces stripped; if the two differed, recorded options would not be found
// again. Each read also passes the widget's current value, which is the one from setDefaults on a
// fresh dialog.
const char kPresetListOptions[] =
    "KyInterface.prototype.getOptions = function(){\r\n"
    "\tvar sPath = g_oStringHelper.stripSpaces( g_sTOOL_NAME );\r\n"
    "\tvar i;\r\n"
    "\tfor( i = 0; i < this.m_aBoolNames.length; i++ ){\r\n"
    "\t\tthis.m_aBoolObjs[ i ].checked = g_oSettingsHelper.get( sPath, this.m_aBoolNames[ i ], this.m_aBoolObjs[ i ].checked "
    ");\r\n"
    "\t}\r\n"
    "\tfor( i = 0; i < this.m_aStrNames.length; i++ ){\r\n"
    "\t\tthis.m_aStrObjs[ i ].text = g_oSettingsHelper.get( sPath, this.m_aStrNames[ i ], this.m_aStrObjs[ i ].text );\r\n"
    "\t}\r\n"
    "\tfor( i = 0; i < this.m_aCmbNames.length; i++ ){\r\n"
    "\t\tthis.m_aCmbObjs[ i ].setCurrentText( g_oSettingsHelper.get( sPath, this.m_aCmbNames[ i ], this.m_aCmbObjs[ i "
    "].currentText ) );\r\n"
    "\t}\r\n"
    "}\r\n"
    "\r\n"
    "KyInterface.prototype.setOptions = function(){\r\n"
    "\tvar sPath = g_oStringHelper.stripSpaces( g_sTOOL_NAME );\r\n"
    "\tvar i;\r\n"
    "\tfor( i = 0; i < this.m_aBoolNames.length; i++ ){\r\n"
    "\t\tg_oSettingsHelper.set( sPath, this.m_aBoolNames[ i ], this.m_aBoolObjs[ i ].checked );\r\n"
    "\t}\r\n"
    "\tfor( i = 0; i < this.m_aStrNames.length; i++ ){\r\n"
    "\t\tg_oSettingsHelper.set( sPath, this.m_aStrNames[ i ], this.m_aStrObjs[ i ].text );\r\n"
    "\t}\r\n"
    "\tfor( i = 0; i < this.m_aCmbNames.length; i++ ){\r\n"
    "\t\tg_oSettingsHelper.set( sPath, this.m_aCmbNames[ i ], this.m_aCmbObjs[ i ].currentText );\r\n"
    "\t}\r\n"
    "}\r\n"
    "\r\n";

// The dialogs whose option widgets are kept in [ widget, key ] pairs
// (materials, light and camera presets).

const char kPresetPairDialogFields[] =
    OX_PRESET_HELPER_OBJECTS "\r\n"
                             "/*********************************************************************/\r\n" OX_PRESET_DIALOG_SIZES
                             "\tthis.m_aCheckBoxes = [];\r\n"
                             "\tthis.m_aLineEdits = [];\r\n"
                             "\tthis.m_aComboBoxes = [];\r\n";

// Closes the constructor that kPresetPairDialogFields leaves open, so a script can put fields of
// its own between the two. Both members stay undefined until doCommon reaches
// kPresetPairRecordCheck.
const char kPresetPairDialogFieldsEnd[] = "\tthis.m_wPrefsPage = undefined;\r\n"
                                          "\tthis.m_wRecordCheck = undefined;\r\n"
                                          "}\r\n"
                                          "KyInterface.superclass = Object;\r\n"
                                          "\r\n"
                                          "/*********************************************************************/\r\n";

// Continues an open doCommon that has already made m_wTabs and m_wDialog. The record check is
// pushed as a pair like other options, so its own state is stored and restored under "rcrdOnExec",
// and it exists by the time setDefaults runs. The piece then closes doCommon and opens doDialog.
// The title joins tool and script name: "Lamp" and "lamp.dsa" give "Lamp (lamp.dsa)".
const char kPresetPairRecordCheck[] =
    "\tthis.m_wPrefsPage = new OxVGroupBox( this.m_wTabs );\r\n"
    "\tvar wPrefsBox = new OxVGroupBox( this.m_wPrefsPage );\r\n"
    "\tthis.m_wRecordCheck = new OxCheckBox( wPrefsBox );\r\n"
    "\tthis.m_aCheckBoxes.push( [ this.m_wRecordCheck, \"rcrdOnExec\" ] );\r\n"
    "\tthis.setDefaults();\r\n"
    "}\r\n"
    "\r\n"
    "/*********************************************************************/\r\n"
    "KyInterface.prototype.doDialog = function(){\r\n"
    "\tthis.doCommon();\r\n"
    "\tthis.m_wDialog.windowTitle = String( \"%1 (%2)\" ).arg( g_sTOOL_NAME ).arg( g_sSCRIPT_NAME );\r\n";

// getOptions has to precede exec so that the dialog opens with the stored values. The shared
// ending supplies the closing braces for both conditions and for doDialog, so nothing more may be
// added to that function after this piece.
const char kPresetPairDialogRun[] = "\tthis.getOptions();\r\n"
                                    "\tif( this.m_wDialog.exec() ){\r\n"
                                    "\t\tif( this.m_wRecordCheck.checked ){\r\n" OX_PRESET_DIALOG_RUN_END;

// In each pair, index 0 is the widget and index 1 its settings key. For [ m_wRecordCheck,
// "rcrdOnExec" ] getOptions sets `checked` from the value under "rcrdOnExec", and setOptions
// writes it back under the same key. The list decides which property is used, `checked`, `text` or
// `currentText`, so a widget must be pushed onto the list of its own kind.
const char kPresetPairOptions[] =
    "/*********************************************************************/\r\n"
    "KyInterface.prototype.getOptions = function(){\r\n"
    "\tvar sGroup = g_oStringHelper.stripSpaces( g_sTOOL_NAME );\r\n"
    "\tfor( var i = 0; i < this.m_aCheckBoxes.length; i++ ){\r\n"
    "\t\tthis.m_aCheckBoxes[ i ][ 0 ].checked = g_oSettingsHelper.get( sGroup, this.m_aCheckBoxes[ i ][ 1 ], this.m_aCheckBoxes[ "
    "i ][ 0 ].checked );\r\n"
    "\t}\r\n"
    "\tfor( var i = 0; i < this.m_aLineEdits.length; i++ ){\r\n"
    "\t\tthis.m_aLineEdits[ i ][ 0 ].text = g_oSettingsHelper.get( sGroup, this.m_aLineEdits[ i ][ 1 ], this.m_aLineEdits[ i ][ "
    "0 ].text );\r\n"
    "\t}\r\n"
    "\tfor( var i = 0; i < this.m_aComboBoxes.length; i++ ){\r\n"
    "\t\tthis.m_aComboBoxes[ i ][ 0 ].currentText = g_oSettingsHelper.get( sGroup, this.m_aComboBoxes[ i ][ 1 ], "
    "this.m_aComboBoxes[ i ][ 0 ].currentText );\r\n"
    "\t}\r\n"
    "}\r\n"
    "\r\n"
    "/*********************************************************************/\r\n"
    "KyInterface.prototype.setOptions = function(){\r\n"
    "\tvar sGroup = g_oStringHelper.stripSpaces( g_sTOOL_NAME );\r\n"
    "\tfor( var i = 0; i < this.m_aCheckBoxes.length; i++ ){\r\n"
    "\t\tg_oSettingsHelper.set( sGroup, this.m_aCheckBoxes[ i ][ 1 ], this.m_aCheckBoxes[ i ][ 0 ].checked );\r\n"
    "\t}\r\n"
    "\tfor( var i = 0; i < this.m_aLineEdits.length; i++ ){\r\n"
    "\t\tg_oSettingsHelper.set( sGroup, this.m_aLineEdits[ i ][ 1 ], this.m_aLineEdits[ i ][ 0 ].text );\r\n"
    "\t}\r\n"
    "\tfor( var i = 0; i < this.m_aComboBoxes.length; i++ ){\r\n"
    "\t\tg_oSettingsHelper.set( sGroup, this.m_aComboBoxes[ i ][ 1 ], this.m_aComboBoxes[ i ][ 0 ].currentText );\r\n"
    "\t}\r\n"
    "}\r\n"
    "\r\n";

// Both kinds of dialog.

const char kPresetNoDialog[] = "KyInterface.prototype.doNoDialog = function(){\r\n"
                               "\tthis.doCommon();\r\n"
                               "\tif( g_bSHIFT_PRESSED ){\r\n"
                               "\t\tthis.getOptions();\r\n"
                               "\t}\r\n"
                               "\tg_oActions.begin();\r\n"
                               "}\r\n"
                               "\r\n";

// Nothing is put between the pieces, so each must bring its own line ends, and the caller's order
// decides whether the opened and closed function bodies match. Bytes are read as Latin-1, one
// character each, so text outside that set would come out garbled. A null piece adds nothing, and
// an empty list gives a null string.
QString presetScript(std::initializer_list<const char*> pieces)
{
    QString text;
    for (const char* piece : pieces)
        text += QLatin1String(piece);
    return text;
}
