/*
 * Holds script text in pieces that make sense only when joined in the right order, because several
 * stop in the middle of a function or even of a string. The dialog pieces register each option
 * widget under a key in parallel name and object arrays, which setDefaults walks by index. The
 * getters then pass the widgets' state to begin(), which hands it to the preset helper, collects
 * the target nodes and opens the undo step. begin() is left open there, and whoever uses the text
 * must add the rest and the closing brace.
 */
#include "oxposelibrarypieces.h"

#include "oxpresetlibrarypieces.h"

// The pieces of the pose and character preset libraries, in the order the
// libraries put them together; between them each library puts its own lines.

// The script file, the modifier keys and the node choices.
const char kPoseLibraryGlobals[] =
    "var g_oFILE = new OxFile( getScriptFileName() );\r\n"
    "var g_sSCRIPT_NAME = String( '%1.%2' ).arg( g_oFILE.baseName() ).arg( g_oFILE.extension() );\r\n"
    "var g_bSHIFT_PRESSED = shiftPressed();\r\n"
    "var g_bCONTROL_PRESSED = ctrlPressed();\r\n"
    "var g_sROOT = 'Root';\r\n"
    "var g_sSELECTED = 'Selected';\r\n"
    "var g_sNONE = 'None';\r\n"
    "var g_sRECURSIVE = 'Recursive';\r\n";

// The helper objects.
const char kPoseLibraryHelpers[] = "var g_oGui = new KyInterface();\r\n"
                                   "var g_oActions = new KyActions();\r\n"
                                   "var g_oStringHelper = new OxStringHelper();\r\n"
                                   "var g_oArrayHelper = new OxArrayHelper();\r\n"
                                   "var g_oPresetHelper = new OxPresetHelper();\r\n"
                                   "var g_oSettingsHelper = new OxSettingsHelper();\r\n"
                                   "var g_oSceneHelper = new OxSceneHelper();\r\n"
                                   "\r\n";

// addBool and addCombo: the option widgets are registered with their keys.
const char kPoseLibraryWidgetRegisters[] = "KyInterface.prototype.addBool = function( oWidget, sKey ){\r\n"
                                           "\tthis.m_aBoolNames.push( sKey );\r\n"
                                           "\tthis.m_aBoolObjs.push( oWidget );\r\n"
                                           "}\r\n"
                                           "\r\n"
                                           "KyInterface.prototype.addCombo = function( oWidget, sKey ){\r\n"
                                           "\tthis.m_aCmbNames.push( sKey );\r\n"
                                           "\tthis.m_aCmbObjs.push( oWidget );\r\n"
                                           "}\r\n"
                                           "\r\n";

// The end of makeCombo, and the group and check box makers.
const char kPoseLibraryGroupMakers[] = "\tthis.addCombo( wCombo, sKey );\r\n"
                                       "\treturn wCombo;\r\n"
                                       "}\r\n"
                                       "\r\n"
                                       "KyInterface.prototype.makeGroup = function( oParent, sTitle, nColumns ){\r\n"
                                       "\tvar oGroup = new OxVGroupBox( oParent );\r\n"
                                       "\toGroup.title = sTitle;\r\n"
                                       "\toGroup.columns = nColumns;\r\n"
                                       "\treturn oGroup;\r\n"
                                       "}\r\n"
                                       "\r\n"
                                       "KyInterface.prototype.makeCheck = function( oParent, sText, sKey ){\r\n"
                                       "\tvar wCheck = new OxCheckBox( oParent );\r\n"
                                       "\twCheck.text = sText;\r\n"
                                       "\tthis.addBool( wCheck, sKey );\r\n"
                                       "\treturn wCheck;\r\n"
                                       "}\r\n"
                                       "\r\n";

// doCommon up to the title of its first tab.
const char kPoseLibraryOptionTab[] = "\tthis.m_wOptionTab = this.makeTab( '";

// The result ends inside a quoted string, right after makeTab( '. The caller must add the tab's
// title and then kPoseLibraryPoseTab, which starts with the closing quote: poseFilterFunctions
// adds Options, giving makeTab( 'Options', 'PresetOptionTab' ). The helper objects come first
// although KyActions is declared further down; that works because script function declarations are
// in force before the first statement runs. Methods put on a prototype are not, so no constructor
// may call one of its own methods from these pieces.
QString poseLibraryDialogStart()
{
    return QLatin1String(kPoseLibraryHelpers) + QLatin1String(kPresetListDialogFields) +
           QLatin1String(kPoseLibraryWidgetRegisters) + QLatin1String(kPresetListTabAndCombo) +
           QLatin1String(kPoseLibraryGroupMakers) + QLatin1String(kPresetListButtonAndDialog) +
           QLatin1String(kPoseLibraryOptionTab);
}

// The rest of the first tab: nodes, morphs, limits and transforms.
const char kPoseLibraryPoseTab[] =
    "', 'PresetOptionTab' );\r\n"
    "\tvar oNodeGroup = this.makeGroup( this.m_wOptionTab, '', 2 );\r\n"
    "\tthis.m_wNodesCombo = this.makeCombo( oNodeGroup, 'Nodes :', [ g_sROOT, g_sSELECTED ], 'cbNodes', 'PresetPoseNode' );\r\n"
    "\tthis.m_wPrpgtnCombo = this.makeCombo( oNodeGroup, 'Propagation :', [ g_sNONE, g_sRECURSIVE ], 'cbPrpgtn', "
    "'PresetPosePropagatation' );\r\n"
    "\r\n"
    "\tthis.m_wMorphsGroup = this.makeGroup( this.m_wOptionTab, 'Morphs :', 3 );\r\n"
    "\tthis.m_wMorphsGroup.checkable = true;\r\n"
    "\tthis.m_wMorphsGroup.whatsThis = this.helpText( 'PresetPoseMorphs' );\r\n"
    "\tthis.addBool( this.m_wMorphsGroup, 'mrphs' );\r\n"
    "\r\n"
    "\tvar oLimitsGroup = this.makeGroup( this.m_wOptionTab, 'Transform Limits :', 2 );\r\n"
    "\toLimitsGroup.whatsThis = this.helpText( 'PresetPoseLimits' );\r\n"
    "\tthis.m_wObeyLimits = new OxCheckBox( oLimitsGroup );\r\n"
    "\tthis.m_wObeyLimits.autoExclusive = true;\r\n"
    "\tthis.m_wObeyLimits.text = 'Obey Limits';\r\n"
    "\tthis.addBool( this.m_wObeyLimits, 'obylmts' );\r\n"
    "\tthis.m_wLimitsOff = new OxCheckBox( oLimitsGroup );\r\n"
    "\tthis.m_wLimitsOff.autoExclusive = true;\r\n"
    "\tthis.m_wLimitsOff.text = 'Turn Limits Off';\r\n"
    "\tthis.addBool( this.m_wLimitsOff, 'lmtsoff' );\r\n"
    "\r\n"
    "\tthis.m_wTransformsGroup = this.makeGroup( this.m_wOptionTab, 'Transforms :', 3 );\r\n"
    "\tthis.m_wTransformsGroup.checkable = true;\r\n"
    "\tthis.m_wTransformsGroup.whatsThis = this.helpText( 'PresetPoseTransforms' );\r\n"
    "\tthis.addBool( this.m_wTransformsGroup, 'trnsfrms' );\r\n"
    "\tvar oRotGroup = this.makeGroup( this.m_wTransformsGroup, 'Rotation :', 1 );\r\n"
    "\tthis.m_wXRot = this.makeCheck( oRotGroup, 'X axis', 'xrot' );\r\n"
    "\tthis.m_wYRot = this.makeCheck( oRotGroup, 'Y axis', 'yrot' );\r\n"
    "\tthis.m_wZRot = this.makeCheck( oRotGroup, 'Z axis', 'zrot' );\r\n"
    "\tvar oTranGroup = this.makeGroup( this.m_wTransformsGroup, 'Translation :', 1 );\r\n"
    "\tthis.m_wXTran = this.makeCheck( oTranGroup, 'X axis', 'xtran' );\r\n"
    "\tthis.m_wYTran = this.makeCheck( oTranGroup, 'Y axis', 'ytran' );\r\n"
    "\tthis.m_wZTran = this.makeCheck( oTranGroup, 'Z axis', 'ztran' );\r\n"
    "\tvar oScaleGroup = this.makeGroup( this.m_wTransformsGroup, 'Scale :', 1 );\r\n"
    "\tthis.m_wGScale = this.makeCheck( oScaleGroup, 'General', 'scale' );\r\n"
    "\tthis.m_wXScale = this.makeCheck( oScaleGroup, 'X axis', 'xscale' );\r\n"
    "\tthis.m_wYScale = this.makeCheck( oScaleGroup, 'Y axis', 'yscale' );\r\n"
    "\tthis.m_wZScale = this.makeCheck( oScaleGroup, 'Z axis', 'zscale' );\r\n"
    "\r\n";

// The preferences tab.
const char kPoseLibraryPrefTab[] =
    "\tthis.m_wPrefTab = this.makeTab( 'Preferences', 'PresetPrefTab' );\r\n"
    "\tthis.m_wRcrdOnExec = this.makeCheck( this.m_wPrefTab, 'Set Preferred Options on Accept', 'rcrdOnExec' );\r\n"
    "\tthis.m_wRcrdOnExec.whatsThis = this.helpText( 'PresetPrefOnAccept' );\r\n"
    "\tvar wSetButton = this.makeButton( this.m_wPrefTab, '&Set Preferred Options', 'PresetSetPref' );\r\n"
    "\twSetButton.pressed.connect( this, this.setOptions );\r\n"
    "\tvar wReadButton = this.makeButton( this.m_wPrefTab, '&Read Preferred Options', 'PresetReadPref' );\r\n"
    "\twReadButton.pressed.connect( this, this.getOptions );\r\n"
    "\tvar wDefaultsButton = this.makeButton( this.m_wPrefTab, 'Restore &Default Options', 'PresetRestoreDef' );\r\n"
    "\twDefaultsButton.pressed.connect( this, this.setDefaults );\r\n"
    "\tvar oNotesGroup = this.makeGroup( this.m_wPrefTab, 'Notes :', 1 );\r\n"
    "\toNotesGroup.minimumWidth = 290;\r\n"
    "\tvar wNotes = new OxLabel( oNotesGroup );\r\n"
    "\twNotes.wordWrap = true;\r\n"
    "\twNotes.text = this.helpText( 'PresetNotes' );\r\n";

// After the start of doDialog: its title and help, up to its layout.
const char kPoseLibraryDialogTitle[] =
    "\tthis.m_wDlg.windowTitle = String( '%1 (%2)' ).arg( g_sTOOL_NAME ).arg( g_sSCRIPT_NAME );\r\n"
    "\tthis.m_wDlg.whatsThis = String( '<b>File : </b> %1<br>' ).arg( g_sSCRIPT_NAME ) +\r\n"
    "\t\tString( '<b>Size : </b> %1<br>' ).arg( g_oFILE.sizeStr() ) +\r\n"
    "\t\tString( '<b>Created : </b> %1<br>' ).arg( g_oFILE.created( 'dddd, MMMM d yyyy h:mm ap' ) ) +\r\n"
    "\t\tString( '<b>Modified : </b> %1' ).arg( g_oFILE.lastModified( 'dddd, MMMM d yyyy h:mm ap' ) );\r\n";

// The dialog's buttons.
const char kPoseLibraryDialogButtons[] = "\tvar wAcceptButton = this.makeButton( oButtonGroup, '&Accept', 'AcceptDialog' );\r\n"
                                         "\twAcceptButton.minimumWidth = this.m_nMIN_BTN_WIDTH;\r\n"
                                         "\twAcceptButton.maximumHeight = this.m_nMAX_BTN_HEIGHT;\r\n"
                                         "\twAcceptButton.clicked.connect( this.m_wDlg, this.m_wDlg.accept );\r\n"
                                         "\toButtonLayout.addWidget( wAcceptButton, 0, 2 );\r\n"
                                         "\tvar wCancelButton = this.makeButton( oButtonGroup, '&Cancel', 'CancelDialog' );\r\n"
                                         "\twCancelButton.minimumWidth = this.m_nMIN_BTN_WIDTH;\r\n"
                                         "\twCancelButton.maximumHeight = this.m_nMAX_BTN_HEIGHT;\r\n"
                                         "\twCancelButton.clicked.connect( this.m_wDlg, this.m_wDlg.reject );\r\n"
                                         "\toButtonLayout.addWidget( wCancelButton, 0, 3 );\r\n";

// The defaults of the pose options: all on but the limits and recording.
const char kPoseLibrarySetDefaults[] = "KyInterface.prototype.setDefaults = function(){\r\n"
                                       "\tthis.m_wNodesCombo.currentIndex = 0;\r\n"
                                       "\tthis.m_wNodesCombo.setCurrentText( g_sROOT );\r\n"
                                       "\tthis.m_wPrpgtnCombo.currentIndex = 0;\r\n"
                                       "\tthis.m_wPrpgtnCombo.setCurrentText( g_sRECURSIVE );\r\n"
                                       "\tvar aOff = [ 'lmtsoff', 'rcrdOnExec' ];\r\n"
                                       "\tfor( var i = 0; i < this.m_aBoolNames.length; i++ ){\r\n"
                                       "\t\tthis.m_aBoolObjs[ i ].checked = aOff.indexOf( this.m_aBoolNames[ i ] ) < 0;\r\n"
                                       "\t}\r\n"
                                       "}\r\n"
                                       "\r\n";

// The getters of the pose options.
const char kPoseLibraryGetters[] =
    "KyInterface.prototype.getNodes = function(){ return this.m_wNodesCombo.currentText; }\r\n"
    "KyInterface.prototype.getPropagation = function(){ return this.m_wPrpgtnCombo.currentText; }\r\n"
    "KyInterface.prototype.morphsChecked = function(){ return this.m_wMorphsGroup.checked; }\r\n"
    "KyInterface.prototype.limitsChecked = function(){ return this.m_wObeyLimits.checked; }\r\n"
    "KyInterface.prototype.transformsChecked = function(){ return this.m_wTransformsGroup.checked; }\r\n"
    "KyInterface.prototype.xRotChecked = function(){ return this.m_wXRot.checked; }\r\n"
    "KyInterface.prototype.yRotChecked = function(){ return this.m_wYRot.checked; }\r\n"
    "KyInterface.prototype.zRotChecked = function(){ return this.m_wZRot.checked; }\r\n"
    "KyInterface.prototype.xTranChecked = function(){ return this.m_wXTran.checked; }\r\n"
    "KyInterface.prototype.yTranChecked = function(){ return this.m_wYTran.checked; }\r\n"
    "KyInterface.prototype.zTranChecked = function(){ return this.m_wZTran.checked; }\r\n"
    "KyInterface.prototype.gScaleChecked = function(){ return this.m_wGScale.checked; }\r\n"
    "KyInterface.prototype.xScaleChecked = function(){ return this.m_wXScale.checked; }\r\n"
    "KyInterface.prototype.yScaleChecked = function(){ return this.m_wYScale.checked; }\r\n"
    "KyInterface.prototype.zScaleChecked = function(){ return this.m_wZScale.checked; }\r\n";

// Goes on inside the function that poseLibraryDialogStart left open, so text put between the two
// must be statements of that function. The button piece uses oButtonGroup and oButtonLayout
// without declaring them and has to follow the layout piece. setDefaults checks every registered
// box whose key is missing from its off list: mrphs is not found, gives -1 and is switched on,
// while lmtsoff is found at 0 and stays off. A new option that should start off needs its key in
// that list. The text is joined anew on each call; poseFilterFunctions keeps its copy in a static.
QString poseLibraryDialogEnd()
{
    return QLatin1String(kPoseLibraryPrefTab) + QLatin1String(kPresetListDialogStart) + QLatin1String(kPoseLibraryDialogTitle) +
           QLatin1String(kPresetListDialogLayout) + QLatin1String(kPoseLibraryDialogButtons) +
           QLatin1String(kPresetListDialogRun) + QLatin1String(kPresetNoDialog) + QLatin1String(kPoseLibrarySetDefaults) +
           QLatin1String(kPresetListOptions) + QLatin1String(kPoseLibraryGetters);
}

// The start of the actions' fields.
const char kPoseLibraryActionsStart[] = "\r\n"
                                        "/*********************************************************************/\r\n"
                                        "// The actions: the dialog's choices go to the preset helper, then every\r\n"
                                        "// target node is set in one undo step.\r\n"
                                        "function KyActions(){\r\n"
                                        "\tthis.m_nSTART_TIME = Scene.getTime();\r\n"
                                        "\tthis.m_aNodes = [];\r\n";

// The target being set and the pose options' flags.
const char kPoseLibraryActionFlags[] = "\tthis.m_oSkeleton = undefined;\r\n"
                                       "\tthis.m_oElement = undefined;\r\n"
                                       "\tthis.m_oObject = undefined;\r\n"
                                       "\tthis.m_bMorphs = true;\r\n"
                                       "\tthis.m_bLimits = true;\r\n"
                                       "\tthis.m_bTransforms = true;\r\n"
                                       "\tthis.m_bXRot = true;\r\n"
                                       "\tthis.m_bYRot = true;\r\n"
                                       "\tthis.m_bZRot = true;\r\n"
                                       "\tthis.m_bXPos = true;\r\n"
                                       "\tthis.m_bYPos = true;\r\n"
                                       "\tthis.m_bZPos = true;\r\n"
                                       "\tthis.m_bGScl = true;\r\n"
                                       "\tthis.m_bXScl = true;\r\n"
                                       "\tthis.m_bYScl = true;\r\n"
                                       "\tthis.m_bZScl = true;\r\n";

// The end of the actions' fields.
const char kPoseLibraryActionsEnd[] = "}\r\n"
                                      "KyActions.superclass = Object;\r\n"
                                      "\r\n";

// begin() up to the undo step: the options go to the preset helper and the target nodes are collected.
const char kPoseLibraryBegin[] = "KyActions.prototype.begin = function(){\r\n"
                                 "\tvar bSelected = ( g_oGui.getNodes() == g_sSELECTED );\r\n"
                                 "\tvar bRecurse = ( g_oGui.getPropagation() == g_sRECURSIVE );\r\n"
                                 "\tvar bRoot = false;\r\n"
                                 "\tif( g_oGui.getNodes() == g_sROOT ){\r\n"
                                 "\t\tbRoot = true;\r\n"
                                 "\t\tbSelected = true;\r\n"
                                 "\t}\r\n"
                                 "\tg_oPresetHelper.setDoMorphs( g_oGui.morphsChecked() );\r\n"
                                 "\tg_oPresetHelper.setLimits( g_oGui.limitsChecked() );\r\n"
                                 "\tg_oPresetHelper.setTransforms( g_oGui.transformsChecked() );\r\n"
                                 "\tg_oPresetHelper.setXRot( g_oGui.xRotChecked() );\r\n"
                                 "\tg_oPresetHelper.setYRot( g_oGui.yRotChecked() );\r\n"
                                 "\tg_oPresetHelper.setZRot( g_oGui.zRotChecked() );\r\n"
                                 "\tg_oPresetHelper.setXPos( g_oGui.xTranChecked() );\r\n"
                                 "\tg_oPresetHelper.setYPos( g_oGui.yTranChecked() );\r\n"
                                 "\tg_oPresetHelper.setZPos( g_oGui.zTranChecked() );\r\n"
                                 "\tg_oPresetHelper.setGScl( g_oGui.gScaleChecked() );\r\n"
                                 "\tg_oPresetHelper.setXScl( g_oGui.xScaleChecked() );\r\n"
                                 "\tg_oPresetHelper.setYScl( g_oGui.yScaleChecked() );\r\n"
                                 "\tg_oPresetHelper.setZScl( g_oGui.zScaleChecked() );\r\n"
                                 "\tsetBusyCursor();\r\n"
                                 "\tthis.m_aNodes = g_oSceneHelper.collectNodes( bSelected, bRecurse, bRoot );\r\n"
                                 "\tbeginUndo();\r\n";
