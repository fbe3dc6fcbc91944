/*
 * Supplies the fixed script text around the cases that the node preset filter generates. One
 * template serves both kinds: nodePresetFunctions() joins its pieces with shared ones, and
 * nodePresetText() replaces the marks with the kind's word and fields. The public functions build
 * their text on the first call and return the kept string afterwards. The texts are meaningful
 * only in sequence, first library, building cases, second library, then the filter's tail, because
 * functions are opened in one and closed in another; a brace changed at one seam has to be matched
 * at the next.
 */
#include "oxnodepresetlibraries.h"

#include "oxpresetlibrarypieces.h"

namespace {

// The preset script libraries of the light and camera presets. The first
// part of each ends inside build<Kind>, just after the opening brace of the
// switch the filter fills with one building case per node; the second part
// closes it and ends in begin(), which the filter's tail completes.

// Both kinds' texts, with @Kind@ and @kind@ standing for the kind's word
// ("Light", "light" or "Camera", "camera") and @fields@ for the fields of
// the actions that differ between the kinds.

// The script file, the modifier keys and the choices of the action.
const char kNodePresetHead[] =
    "/*********************************************************************/\r\n"
    "var g_sTOOL_NAME = \"@Kind@ Preset\";\r\n"
    "var g_oFILE = new OxFile( getScriptFileName() );\r\n"
    "var g_sSCRIPT_NAME = String( \"%1.%2\" ).arg( g_oFILE.baseName() ).arg( g_oFILE.extension() );\r\n"
    "var g_bSHIFT_PRESSED = shiftPressed();\r\n"
    "var g_bCONTROL_PRESSED = ctrlPressed();\r\n"
    "var g_sREPLACE_ALL = \"Replace All\";\r\n"
    "var g_sREPLACE_SELECTED = \"Replace Selected\";\r\n"
    "var g_sADD = \"Add\";\r\n";

// The dialog's own fields.
const char kNodePresetDialog[] = "\tthis.m_aItems = [];\r\n"
                                 "\tthis.m_wDialog = undefined;\r\n"
                                 "\tthis.m_wTabs = undefined;\r\n"
                                 "\tthis.m_wOptionPage = undefined;\r\n"
                                 "\tthis.m_wActionCombo = undefined;\r\n"
                                 "\tthis.m_wListGroup = undefined;\r\n"
                                 "\tthis.m_wListView = undefined;\r\n";

// After the end of the dialog's fields: doCommon's widgets.
const char kNodePresetDialogCommon[] = "KyInterface.prototype.doCommon = function(){\r\n"
                                       "\tthis.m_wDialog = new OxDialog;\r\n"
                                       "\tthis.m_wTabs = new OxTabWidget( this.m_wDialog );\r\n"
                                       "\tthis.m_wOptionPage = new OxVGroupBox( this.m_wTabs );\r\n"
                                       "\tvar wActionBox = new OxVGroupBox( this.m_wOptionPage );\r\n"
                                       "\twActionBox.columns = 2;\r\n"
                                       "\tthis.m_wActionLabel = new OxLabel( wActionBox );\r\n"
                                       "\tthis.m_wActionCombo = new OxComboBox( wActionBox );\r\n"
                                       "\tthis.m_wActionCombo.insertItem( g_sREPLACE_ALL );\r\n"
                                       "\tthis.m_wActionCombo.insertItem( g_sREPLACE_SELECTED );\r\n"
                                       "\tthis.m_wActionCombo.insertItem( g_sADD );\r\n"
                                       "\tthis.m_aComboBoxes.push( [ this.m_wActionCombo, \"cbAction\" ] );\r\n"
                                       "\tthis.m_wListGroup = new OxVGroupBox( this.m_wOptionPage );\r\n"
                                       "\tthis.m_wListGroup.checkable = true;\r\n"
                                       "\tthis.m_wListView = new OxListView( this.m_wListGroup );\r\n"
                                       "\tthis.m_wTabs.addTab( this.m_wOptionPage, \"Options\" );\r\n";

// doDialog's texts, list columns and buttons, up to its run.
const char kNodePresetDialogTexts[] = "\tthis.m_wActionLabel.text = \"Action :\";\r\n"
                                      "\tthis.m_wActionLabel.alignment = 0x0002 | 0x0080;\r\n"
                                      "\tthis.m_wActionLabel.whatsThis = \"Preset@Kind@Action\";\r\n"
                                      "\tthis.m_wActionCombo.minimumWidth = this.m_nWIDGET_WIDTH;\r\n"
                                      "\tthis.m_wActionCombo.whatsThis = \"Preset@Kind@Action\";\r\n"
                                      "\tthis.m_wListGroup.title = \"From List :\";\r\n"
                                      "\tthis.m_wListGroup.whatsThis = \"Preset@Kind@List\";\r\n"
                                      "\tthis.m_wListView.addColumn( \"Name\" );\r\n"
                                      "\tthis.m_wListView.addColumn( \"Type\" );\r\n"
                                      "\tthis.m_wListView.sortingEnabled = true;\r\n"
                                      "\tthis.m_wListView.sortByColumn( 0, 0 );\r\n"
                                      "\tthis.m_wListView.allColumnsShowFocus = true;\r\n"
                                      "\tthis.m_wListView.selectionMode = 3;\r\n"
                                      "\tthis.fillList();\r\n"
                                      "\tthis.m_wRecordCheck.text = \"Set Preferred Options on Accept\";\r\n"
                                      "\tthis.addPrefButton( \"&Set Preferred Options\", this.setOptions );\r\n"
                                      "\tthis.addPrefButton( \"&Read Preferred Options\", this.getOptions );\r\n"
                                      "\tthis.addPrefButton( \"Restore &Default Options\", this.setDefaults );\r\n"
                                      "\tvar wNotes = new OxVGroupBox( this.m_wPrefsPage );\r\n"
                                      "\twNotes.title = \"Notes :\";\r\n"
                                      "\twNotes.minimumWidth = 290;\r\n"
                                      "\tvar wNotesLabel = new OxLabel( wNotes );\r\n"
                                      "\twNotesLabel.text = \"PresetNotes\";\r\n"
                                      "\tthis.m_wTabs.addTab( this.m_wPrefsPage, \"Preferences\" );\r\n"
                                      "\tvar wButtons = new OxGroupBox( this.m_wDialog );\r\n"
                                      "\twButtons.flat = true;\r\n"
                                      "\tvar oButtonGrid = new OxGridLayout( wButtons );\r\n"
                                      "\tvar wAccept = new OxPushButton( wButtons );\r\n"
                                      "\twAccept.text = \"&Accept\";\r\n"
                                      "\twAccept.minimumWidth = this.m_nMIN_BTN_WIDTH;\r\n"
                                      "\twAccept.maximumHeight = this.m_nMAX_BTN_HEIGHT;\r\n"
                                      "\twAccept[\"clicked()\"].connect( this.m_wDialog, this.m_wDialog.accept );\r\n"
                                      "\tvar wCancel = new OxPushButton( wButtons );\r\n"
                                      "\twCancel.text = \"&Cancel\";\r\n"
                                      "\twCancel.minimumWidth = this.m_nMIN_BTN_WIDTH;\r\n"
                                      "\twCancel.maximumHeight = this.m_nMAX_BTN_HEIGHT;\r\n"
                                      "\twCancel[\"clicked()\"].connect( this.m_wDialog, this.m_wDialog.reject );\r\n"
                                      "\toButtonGrid.addWidget( wAccept, 0, 2 );\r\n"
                                      "\toButtonGrid.addWidget( wCancel, 0, 3 );\r\n"
                                      "\toButtonGrid.setColStretch( 1, 1 );\r\n"
                                      "\tvar oGrid = new OxGridLayout( this.m_wDialog );\r\n"
                                      "\toGrid.margin = this.m_nMARGIN;\r\n"
                                      "\toGrid.spacing = this.m_nSPACING;\r\n"
                                      "\toGrid.addMultiCellWidget( this.m_wTabs, 0, 0, 0, 2 );\r\n"
                                      "\toGrid.addMultiCellWidget( wButtons, 1, 1, 0, 2 );\r\n";

// The preference buttons and the list of the saved nodes.
const char kNodePresetList[] =
    "/*********************************************************************/\r\n"
    "KyInterface.prototype.addPrefButton = function( sText, fnPressed ){\r\n"
    "\tvar wButton = new OxPushButton( this.m_wPrefsPage );\r\n"
    "\twButton.text = sText;\r\n"
    "\twButton[\"pressed()\"].connect( this, fnPressed );\r\n"
    "}\r\n"
    "\r\n"
    "/*********************************************************************/\r\n"
    "KyInterface.prototype.fillList = function(){\r\n"
    "\tvar aPreset = g_oActions.getPreset@Kind@s();\r\n"
    "\tthis.m_aItems = [];\r\n"
    "\tfor( var i = 0; i < aPreset.length; i++ ){\r\n"
    "\t\tvar oItem = new OxCheckListItem( this.m_wListView, aPreset[ i ][ 0 ], OxCheckListItem.CheckBox );\r\n"
    "\t\toItem.setColumnText( 1, aPreset[ i ][ 1 ] );\r\n"
    "\t\toItem.setRenameEnabled( true );\r\n"
    "\t\toItem.on = true;\r\n"
    "\t\toItem.m_nId = i;\r\n"
    "\t\tthis.m_aItems.push( oItem );\r\n"
    "\t}\r\n"
    "}\r\n"
    "\r\n"
    "/*********************************************************************/\r\n";

// Puts the dialog into its starting state. The action is set by text, and if the combo box does
// not then report that text, index 0 is chosen, which is where doCommon inserts "Replace All";
// moving that entry would break the fallback. The unchecked list group means that begin() does not
// replace the saved list by getSelectedItems(), so the ticks and new names in the list have no
// effect until the user checks the group.
const char kNodePresetSetDefaults[] = "/*********************************************************************/\r\n"
                                      "KyInterface.prototype.setDefaults = function(){\r\n"
                                      "\tthis.m_wActionCombo.currentText = g_sREPLACE_ALL;\r\n"
                                      "\tif( this.m_wActionCombo.currentText != g_sREPLACE_ALL ){\r\n"
                                      "\t\tthis.m_wActionCombo.currentIndex = 0;\r\n"
                                      "\t}\r\n"
                                      "\tthis.m_wListGroup.checked = false;\r\n"
                                      "\tthis.m_wRecordCheck.checked = false;\r\n"
                                      "}\r\n"
                                      "\r\n";

// The getters, the actions and build@Kind@ up to its switch.
const char kNodePresetActions[] = "/*********************************************************************/\r\n"
                                  "KyInterface.prototype.getSelectedItems = function(){\r\n"
                                  "\tvar aItems = [];\r\n"
                                  "\tfor( var i = 0; i < this.m_aItems.length; i++ ){\r\n"
                                  "\t\tvar oItem = this.m_aItems[ i ];\r\n"
                                  "\t\taItems[ oItem.m_nId ] = oItem.on ? [ oItem.text, oItem.columnText( 1 ) ] : undefined;\r\n"
                                  "\t}\r\n"
                                  "\treturn aItems;\r\n"
                                  "}\r\n"
                                  "\r\n"
                                  "/*********************************************************************/\r\n"
                                  "KyInterface.prototype.getAction = function(){\r\n"
                                  "\treturn this.m_wActionCombo.currentText;\r\n"
                                  "}\r\n"
                                  "\r\n"
                                  "/*********************************************************************/\r\n"
                                  "KyInterface.prototype.@kind@sChecked = function(){\r\n"
                                  "\treturn this.m_wListGroup.checked;\r\n"
                                  "}\r\n"
                                  "\r\n"
                                  "/*********************************************************************/\r\n"
                                  "function KyActions(){\r\n"
                                  "\tthis.m_nSTART_TIME = Scene.getTime();\r\n"
                                  "\tthis.m_a@Kind@s = [];\r\n"
                                  "\tthis.m_oElement = undefined;\r\n"
                                  "@fields@}\r\n"
                                  "KyActions.superclass = Object;\r\n"
                                  "\r\n"
                                  "/*********************************************************************/\r\n"
                                  "KyActions.prototype.getPreset@Kind@s = function(){\r\n"
                                  "\treturn this.m_aNew@Kind@s;\r\n"
                                  "}\r\n"
                                  "\r\n"
                                  "/*********************************************************************/\r\n"
                                  "KyActions.prototype.build@Kind@ = function( n@Kind@ ){\r\n"
                                  "\tvar aEntry = this.m_aNew@Kind@s[ n@Kind@ ];\r\n"
                                  "\tif( aEntry == undefined ){\r\n"
                                  "\t\treturn false;\r\n"
                                  "\t}\r\n"
                                  "\tthis.m_oElement = undefined;\r\n"
                                  "\tswitch( n@Kind@ ){";

// Starts with the brace that ends the switch of the build function. That function clears
// m_oElement before the switch, so an index without a case leaves it undefined and the result is
// false, with nothing added to the scene. The unique name is set before the node is added, from
// entry 0, which may be a name typed in the dialog. In begin(), "Add" leaves the list of existing
// nodes empty, while the replace actions collect it before new nodes are built. The text stops
// with begin() still open, the busy cursor set and undo begun, so the tail must continue from
// there.
const char kNodePresetFunctions2[] = "\t}\r\n"
                                     "\tif( this.m_oElement == undefined ){\r\n"
                                     "\t\treturn false;\r\n"
                                     "\t}\r\n"
                                     "\tg_oSceneHelper.setUniqueName( this.m_oElement, aEntry[ 0 ] );\r\n"
                                     "\tScene.addNode( this.m_oElement );\r\n"
                                     "\treturn true;\r\n"
                                     "}\r\n"
                                     "\r\n"
                                     "/*********************************************************************/\r\n"
                                     "KyActions.prototype.collect@Kind@s = function( bSelectedOnly ){\r\n"
                                     "\tvar aNodes = [];\r\n"
                                     "\tvar nNodes = bSelectedOnly ? Scene.getNumSelected@Kind@s() : Scene.getNum@Kind@s();\r\n"
                                     "\tfor( var i = 0; i < nNodes; i++ ){\r\n"
                                     "\t\tvar oNode = bSelectedOnly ? Scene.getSelected@Kind@( i ) : Scene.get@Kind@( i );\r\n"
                                     "\t\taNodes = g_oArrayHelper.addToArray( aNodes, oNode );\r\n"
                                     "\t}\r\n"
                                     "\treturn aNodes;\r\n"
                                     "}\r\n"
                                     "\r\n"
                                     "/*********************************************************************/\r\n"
                                     "KyActions.prototype.begin = function(){\r\n"
                                     "\tvar bSelectedOnly = g_oGui.getAction() == g_sREPLACE_SELECTED;\r\n"
                                     "\tif( g_oGui.getAction() != g_sADD ){\r\n"
                                     "\t\tthis.m_a@Kind@s = this.collect@Kind@s( bSelectedOnly );\r\n"
                                     "\t}\r\n"
                                     "\tif( g_oGui.@kind@sChecked() ){\r\n"
                                     "\t\tthis.m_aNew@Kind@s = g_oGui.getSelectedItems();\r\n"
                                     "\t}\r\n"
                                     "\tsetBusyCursor();\r\n"
                                     "\tbeginUndo();\r\n";

// Field lines for the script's KyActions constructor, used by both kinds. They go in where
// @fields@ stands, directly before the closing brace, so the last one must also end with a line
// break.
const char kNodePresetAskImageFields[] = "\tthis.m_bAskImage = true;\r\n"
                                         "\tthis.m_aImagePaths = [];\r\n";

// Also used by both kinds, as assignments of starting values that do not read one another; the two
// kinds can therefore place them in a different order.
const char kNodePresetDefinitionFields[] = "\tthis.m_aMissingClasses = [];\r\n"
                                           "\tthis.m_sDefinitionFile = undefined;\r\n";

// Joins the first library text while its marks are still in place. In the resulting script
// fillList() makes one ticked row per saved entry and stores the entry's index in m_nId, since
// sorting can change the order of the rows. getSelectedItems() puts an entry back at that index
// and leaves undefined for an unticked row. With three saved nodes and the second unticked, the
// result is first, undefined, third: indices 0 and 2 still fit their building cases, and the build
// function returns false for 1.
QString nodePresetFunctions()
{
    // The order is fixed, because several pieces hold just part of a function: kNodePresetDialog
    // is bare field assignments, kNodePresetDialogCommon opens doCommon without closing it, and
    // kNodePresetDialogTexts is body lines alone. The shared pieces between them have to supply
    // the openings and endings. kNodePresetList ends with a separator line, so kPresetNoDialog
    // follows it directly. kNodePresetActions must stay last, as it stops inside the switch and
    // whatever came after it would land there.
    return presetScript({kNodePresetHead, kPresetPairDialogFields, kNodePresetDialog, kPresetPairDialogFieldsEnd,
                         kNodePresetDialogCommon, kPresetPairRecordCheck, kNodePresetDialogTexts, kPresetPairDialogRun,
                         kNodePresetList, kPresetNoDialog, kNodePresetSetDefaults, kPresetPairOptions, kNodePresetActions});
}

// Turns the template into the text of one kind. With "Light", build@Kind@ becomes buildLight,
// Scene.getNum@Kind@s() becomes Scene.getNumLights() and @kind@sChecked becomes lightsChecked. The
// word is therefore given in the singular with a capital, and must form the names of the script's
// Scene methods once an "s" is added. Named marks leave the %1 and %2 in the script's head alone,
// which belong to the script's own arg() call and would be consumed by QString::arg().
QString nodePresetText(QString text, const QString& kind, const QString& fields)
{
    // replace() is case-sensitive by default, which keeps @Kind@ and @kind@ apart. The fields go
    // in first, so a kind mark inside them would be replaced as well. The by-value parameter is
    // changed in place, not the caller's string.
    return text.replace(QLatin1String("@fields@"), fields)
        .replace(QLatin1String("@Kind@"), kind)
        .replace(QLatin1String("@kind@"), kind.toLower());
}

} // namespace

// The first part for lights, which stops at the open switch of buildLight. The caller has to add
// the building cases and then lightFilterFunctions2() to get a complete function.
QString lightFilterFunctions()
{
    // A local static is initialised once, on the first call; later calls return a QString that
    // shares its data. For lights @fields@ becomes five lines: the two definition fields, m_nType,
    // which the camera text does not have, and the two image fields.
    static const QString text =
        nodePresetText(nodePresetFunctions(), QStringLiteral("Light"),
                       QLatin1String(kNodePresetDefinitionFields) + QLatin1String("\tthis.m_nType = undefined;\r\n") +
                           QLatin1String(kNodePresetAskImageFields));
    return text;
}

// The counterpart that closes buildLight, defines collectLights and opens begin(). It must use the
// same word as the first part, since it continues a function whose variable names were formed
// there.
QString lightFilterFunctions2()
{
    // The fields are empty because this template has no @fields@ mark, so that replacement finds
    // nothing to change.
    static const QString text = nodePresetText(QLatin1String(kNodePresetFunctions2), QStringLiteral("Light"), QString());
    return text;
}

// The first part for cameras, from the same template: the list comes from getPresetCameras() and
// the switch runs over nCamera. A change to a template piece therefore reaches the light presets
// too.
QString cameraFilterFunctions()
{
    // Four field lines here, the image fields before the definition fields. The script's
    // constructor only assigns them, so the different order from the light text does not alter the
    // resulting object.
    static const QString text =
        nodePresetText(nodePresetFunctions(), QStringLiteral("Camera"),
                       QLatin1String(kNodePresetAskImageFields) + QLatin1String(kNodePresetDefinitionFields));
    return text;
}

// Closes buildCamera and leaves begin() open. There "Replace Selected" makes collectCameras() walk
// Scene.getSelectedCamera( i ), and "Replace All" Scene.getCamera( i ).
QString cameraFilterFunctions2()
{
    // Kept apart from the light text in its own static, so using both kinds in one run does not
    // mix their words.
    static const QString text = nodePresetText(QLatin1String(kNodePresetFunctions2), QStringLiteral("Camera"), QString());
    return text;
}
