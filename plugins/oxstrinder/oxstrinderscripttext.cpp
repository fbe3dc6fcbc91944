/*
 * Holds the fixed script text of a preset and hands it out in pieces, for a caller to join with
 * its own layer titles and layer sections. The pieces only fit in one order: head, titles, middle,
 * createLayers head, sections. In the joined script the middle starts the run: doDialog() when
 * Ctrl is held, else doNoDialog(). Both lead to KyActions.begin(), the dialog only once accepted,
 * and begin() calls createLayers(). That call stands ahead of the function in the text and works
 * because script function declarations are hoisted. The C++ side keeps no changing state, so the
 * pieces can be fetched in any order.
 */
#include "oxstrinderscripttext.h"

namespace {

// Globals, the options dialog and the preferred options.
const char kStrinderHead[] = R"JS(// Strinder Preset
var g_sTOOL_NAME = "Strinder Preset";
var g_oFILE = new OxFile( getScriptFileName() );
var g_sSCRIPT_NAME = g_oFILE.baseName() + "." + g_oFILE.extension();
var g_bSHIFT_PRESSED = shiftPressed();
var g_bCONTROL_PRESSED = ctrlPressed();
var g_nMARGIN = 5;
var g_nSPACING = 5;
var g_nMIN_BTN_WIDTH = 80;
var g_nMAX_BTN_HEIGHT = 20;
var g_nWIDGET_WIDTH = 190;
var g_sREPLACE_ALL = "Replace All Layers";
var g_sADD = "Add to Layers";

function KyInterface()
{
	this.m_oDlg = undefined;
	this.m_aOptions = [];
	this.m_aListItems = [];
}

KyInterface.prototype.registerOption = function( oWidget, sKey, bIsCombo )
{
	this.m_aOptions.push( { widget: oWidget, key: sKey, isCombo: bIsCombo } );
}

KyInterface.prototype.settingsGroup = function()
{
	return g_oStringHelper.stripSpaces( g_sTOOL_NAME );
}

KyInterface.prototype.doCommon = function()
{
	this.m_oDlg = new OxDialog();
	this.m_wTabs = new OxTabWidget( this.m_oDlg );
	this.m_wOptionsPage = new OxVGroupBox( this.m_wTabs );
	this.m_wActionBox = new OxVGroupBox( this.m_wOptionsPage );
	this.m_wActionBox.columns = 2;
	this.m_wActionLabel = new OxLabel( this.m_wActionBox );
	this.m_wActionLabel.text = "Action :";
	this.m_wActionCombo = new OxComboBox( this.m_wActionBox );
	this.m_wActionCombo.insertItem( g_sADD );
	this.m_wActionCombo.insertItem( g_sREPLACE_ALL );
	this.m_wListBox = new OxVGroupBox( this.m_wOptionsPage );
	this.m_wListBox.title = "From List :";
	this.m_wListBox.checkable = true;
	this.m_wListView = new OxListView( this.m_wListBox );
	this.m_wPrefsPage = new OxVGroupBox( this.m_wTabs );
	this.m_wPrefsBox = new OxVGroupBox( this.m_wPrefsPage );
	this.m_wRecordCheck = new OxCheckBox( this.m_wPrefsBox );
	this.m_wRecordCheck.text = "Set &Preferred Options on Accept";
	this.registerOption( this.m_wActionCombo, "cbAction", true );
	this.registerOption( this.m_wRecordCheck, "rcrdOnExec", false );
	this.setDefaults();
}

KyInterface.prototype.setDefaults = function()
{
	this.m_wActionCombo.currentText = g_sADD;
	this.m_wListBox.checked = false;
	this.m_wRecordCheck.checked = false;
}

KyInterface.prototype.getOptions = function()
{
	var sGroup = this.settingsGroup();
	for( var i = 0; i < this.m_aOptions.length; i++ ){
		var oOption = this.m_aOptions[ i ];
		if( oOption.isCombo ){
			var sText = g_oSETTINGS.get( sGroup, oOption.key, String( oOption.widget.currentText ) );
			// Selects the item of that text; a text of no item changes nothing.
			oOption.widget.currentText = sText;
		} else {
			oOption.widget.checked = g_oSETTINGS.get( sGroup, oOption.key, Boolean( oOption.widget.checked ) );
		}
	}
}

KyInterface.prototype.setOptions = function()
{
	var sGroup = this.settingsGroup();
	for( var i = 0; i < this.m_aOptions.length; i++ ){
		var oOption = this.m_aOptions[ i ];
		if( oOption.isCombo )
			g_oSETTINGS.set( sGroup, oOption.key, String( oOption.widget.currentText ) );
		else
			g_oSETTINGS.set( sGroup, oOption.key, Boolean( oOption.widget.checked ) );
	}
}

KyInterface.prototype.getSelectedItems = function()
{
	var aItems = [];
	for( var i = 0; i < this.m_aListItems.length; i++ ){
		var oItem = this.m_aListItems[ i ];
		if( oItem.on )
			aItems[ Number( oItem.columnText( 0 ) ) ] = oItem.columnText( 1 );
	}
	return aItems;
}

KyInterface.prototype.getAction = function()
{
	return String( this.m_wActionCombo.currentText );
}

KyInterface.prototype.useList = function()
{
	return Boolean( this.m_wListBox.checked );
}

KyInterface.prototype.doNoDialog = function()
{
	this.doCommon();
	if( g_bSHIFT_PRESSED )
		this.getOptions();
	g_oACTIONS.begin();
}

KyInterface.prototype.addHelpButtons = function( wButtonBox, oButtonGrid )
{
	var wHelpBtn = new OxPushButton( wButtonBox );
	wHelpBtn.setPixmap( new Pixmap( App.getResourcesPath() + "/images/icons/whatsthissmallicon.png" ) );
	wHelpBtn.maximumHeight = g_nMAX_BTN_HEIGHT;
	wHelpBtn.toolTip = "Click for interactive help";
	wHelpBtn.whatsThis = "<b>What's This?:</b><br>" +
		"This tool is used to provide brief descriptions for the different elements in the Oxa Riviro<sup>TM</sup> " +
		"interface. To use it, simply click this button (or use the keyboard shortcut) and with the \"What's This?\" " +
		"cursor, select an interface element to find out more about it.";
	connect( wHelpBtn, "clicked()", this, function(){
		var oAction = MainWindow.getActionMgr().findAction( "OxWhatsThisAction" );
		if( oAction )
			oAction.trigger();
	} );
	oButtonGrid.addWidget( wHelpBtn, 0, 0 );
	oButtonGrid.setColStretch( 1, 1 );

	var oDlg = this.m_oDlg;
	function addDialogButton( sText, sToolTip, sWhatsThis, sSlot, nColumn )
	{
		var wButton = new OxPushButton( wButtonBox );
		wButton.text = sText;
		wButton.minimumWidth = g_nMIN_BTN_WIDTH;
		wButton.maximumHeight = g_nMAX_BTN_HEIGHT;
		wButton.toolTip = sToolTip;
		wButton.whatsThis = sWhatsThis;
		connect( wButton, "clicked()", oDlg, sSlot );
		oButtonGrid.addWidget( wButton, 0, nColumn );
	}
	addDialogButton( "&Accept", "Click to accept this dialog", "<b>Accept:</b><br>" +
		"Click here to accept this dialog.<br><br>" +
		"Accepting this dialog will commit the affect of the settings in this dialog, and close it.", "accept()", 2 );
	addDialogButton( "&Cancel", "Click to cancel this dialog", "<b>Cancel:</b><br>" +
		"Click here to cancel this dialog.<br><br>" +
		"Canceling this dialog will revert any changes made to the settings in this dialog, and close it.", "reject()", 3 );
}

KyInterface.prototype.fillOptionsPage = function()
{
	this.m_wOptionsPage.flat = true;
	this.m_wOptionsPage.insideMargin = g_nMARGIN;
	this.m_wOptionsPage.insideSpacing = g_nSPACING;
	this.m_wOptionsPage.whatsThis = "<b>Options :</b><br>" +
		"This tab allows you to change options that control how this preset is applied.";
	this.m_wActionLabel.alignment = 0x0002;
	this.m_wActionLabel.whatsThis = "<b>" + this.m_wActionLabel.text + "</b><br>" +
		"This option allows you to choose how you want to use this preset." +
		"<ul>" +
		"<li><b>" + g_sREPLACE_ALL + "</b> - Delete all layers that may already be present for the selected figure, and create new layers from this preset.</li>" +
		"<li><b>" + g_sADD + "</b> - Add the layers from this preset to those that may already be be present for the selected figure.</li>" +
		"</ul>";
	this.m_wActionCombo.minimumWidth = g_nWIDGET_WIDTH;
	this.m_wActionCombo.whatsThis = this.m_wActionLabel.whatsThis;
	this.m_wListBox.whatsThis = "<b>" + this.m_wListBox.title + "</b><br>" +
		"This option determines which layers will be created, all the layers from the preset, or only those selected from the list.";
	this.m_wListView.addColumn( "Index" );
	this.m_wListView.addColumn( "Name" );
	this.m_wListView.setSorting( 0 );
	this.m_wListView.allColumnsShowFocus = true;
	this.m_wListView.selectionMode = OxListView.ExtendedSelection;
	var aNames = g_oACTIONS.getLayerNames();
	for( var i = 0; i < aNames.length; i++ ){
		var oItem = new OxCheckListItem( this.m_wListView, String( i ), OxCheckListItem.CheckBox );
		oItem.setColumnText( 1, aNames[ i ] );
		oItem.on = true;
		this.m_aListItems.push( oItem );
	}
	this.m_wTabs.addTab( this.m_wOptionsPage, "Options" );
}

KyInterface.prototype.addPrefsButton = function( sText, sHelp, fSlot )
{
	var wButton = new OxPushButton( this.m_wPrefsBox );
	wButton.text = sText;
	wButton.whatsThis = "<b>" + sText + " :</b><br>" + sHelp;
	connect( wButton, "pressed()", this, fSlot );
}

KyInterface.prototype.fillPrefsPage = function()
{
	this.m_wPrefsPage.flat = true;
	this.m_wPrefsPage.insideMargin = g_nMARGIN;
	this.m_wPrefsPage.insideSpacing = g_nSPACING;
	this.m_wPrefsPage.whatsThis = "<b>Preferences :</b><br>" +
		"This tab allows you to change your preferences for how this preset type is applied.";
	this.m_wPrefsBox.insideMargin = g_nMARGIN;
	this.m_wPrefsBox.insideSpacing = g_nSPACING;
	this.m_wRecordCheck.whatsThis = "<b>" + this.m_wRecordCheck.text + " :</b><br>" +
		"If this box is checked when you press the Accept button, all of your options are recorded. " +
		"Recorded options include the state of this box as well, so unless this box is unchecked later, " +
		"the recorded options will continue to update with each execution.";
	this.addPrefsButton( "&Set Preferred Options",
		"This button records the preferred options for this script, for subsequent use.", this.setOptions );
	this.addPrefsButton( "&Read Preferred Options",
		"This button retrieves the preferred options for this preset type, from the previous recording.", this.getOptions );
	this.addPrefsButton( "Restore &Default Options",
		"This button restores the default values, contained within this preset, to the available options.", this.setDefaults );
	var wNotesBox = new OxVGroupBox( this.m_wPrefsPage );
	wNotesBox.title = "Notes :";
	wNotesBox.insideMargin = g_nMARGIN;
	wNotesBox.insideSpacing = g_nSPACING;
	wNotesBox.minimumWidth = g_nWIDGET_WIDTH + 100;
	var wNotes = new OxLabel( wNotesBox );
	wNotes.text = "<ul>" +
		"<li><b>Click</b> : Execute script with default options.</li>" +
		"<li><b>Click + Shift</b> : Execute with preferred options.</li>" +
		"<li><b>Click + Ctrl/Cmd</b> : Launch this dialog.</li>" +
		"</ul>";
	this.m_wTabs.addTab( this.m_wPrefsPage, "Preferences" );
}

KyInterface.prototype.doDialog = function()
{
	this.doCommon();
	var sDateFormat = "dddd, MMMM d yyyy h:mm ap";
	this.m_oDlg.windowTitle = g_sTOOL_NAME + " (" + g_sSCRIPT_NAME + ")";
	this.m_oDlg.whatsThis = "<b>File : </b> " + g_sSCRIPT_NAME + "<br>" +
		"<b>Type : </b> " + getScriptType() + "<br>" +
		"<b>Size : </b> " + g_oFILE.sizeStr() + "<br>" +
		"<b>Version : </b> " + getScriptVersionString() + "<br>" +
		"<b>Created : </b> " + g_oFILE.created( sDateFormat ) + "<br>" +
		"<b>Modified : </b> " + g_oFILE.lastModified( sDateFormat );
	var oDlgGrid = new OxGridLayout( this.m_oDlg );
	oDlgGrid.margin = g_nMARGIN;
	oDlgGrid.spacing = g_nSPACING;
	oDlgGrid.addMultiCellWidget( this.m_wTabs, 0, 0, 0, 2 );
	var wButtonBox = new OxGroupBox( this.m_oDlg );
	wButtonBox.flat = true;
	oDlgGrid.addMultiCellWidget( wButtonBox, 1, 1, 0, 2 );
	var oButtonGrid = new OxGridLayout( wButtonBox );
	oButtonGrid.margin = g_nMARGIN;
	oButtonGrid.spacing = g_nSPACING;
	this.addHelpButtons( wButtonBox, oButtonGrid );
	this.fillOptionsPage();
	this.fillPrefsPage();
	this.m_oDlg.maximumSize = this.m_oDlg.minimumSize;
	this.getOptions();
	if( this.m_oDlg.exec() ){
		if( this.m_wRecordCheck.checked )
			this.setOptions();
		g_oACTIONS.begin();
	}
}

function KyActions()
{
}

KyActions.prototype.getLayerNames = function()
{
	return this.m_aLayerNames;
}

KyActions.prototype.begin = function()
{
	var bReplace = g_oUI.getAction() == g_sREPLACE_ALL;
	setBusyCursor();
	if( g_oUI.useList() )
		this.m_aLayerNames = g_oUI.getSelectedItems();
	try {
		createLayers( this.m_aLayerNames, bReplace );
	} finally {
		clearBusyCursor();
	}
}

var g_oSETTINGS = new OxSettingsHelper;
var g_oUI = new KyInterface;
var g_oACTIONS = new KyActions;
var g_oStringHelper = new OxStringHelper;

KyActions.prototype.m_aLayerNames = 
[)JS";

// Closes the list of layer titles and starts the preset.
const char kStrinderMiddle[] = R"JS(];

if( g_bCONTROL_PRESSED )
	g_oUI.doDialog();
else
	g_oUI.doNoDialog();
)JS";

// Both the function and its last else block stay open, so two closing braces have to follow the
// layer sections. Those sections run with oNode and oStrinderPane set, and can also use
// aLayerNames and bReplace. A selected bone stands for its figure: oNode is swapped for the result
// of getSkeleton() before the null test, so a bone without a skeleton gets the selection warning
// too. Old layers are deleted here, ahead of the sections, so that the clearing cannot take away
// what a section adds. The leading line break keeps the function off the last line of whatever
// precedes it.
const char kCreateLayersHead[] = R"JS(
function createLayers( aLayerNames, bReplace )
{
	var oNode = Scene.getPrimarySelection();
	if( oNode && oNode.inherits( "OxBone" ) )
		oNode = oNode.getSkeleton();
	var oStrinderPane = MainWindow.getPaneMgr().findPane( "OxStrinderPane" );
	if( !oNode ){
		MessageBox.warning( "This action requires an item within the scene to be selected.", "Selection Error", "&OK", "" );
	} else if( !oStrinderPane ){
		MessageBox.warning( "Cannot find Strinder Pane. Loading will be aborted.", "Selection Error", "&OK", "" );
	} else {
		if( bReplace )
			oStrinderPane.deleteAllLayers( oNode );
		else
			oStrinderPane.deleteEmptyDefaultLayer( oNode );
)JS";

// Pairs a lookup key with one of the texts above. Both members are plain pointers that own
// nothing; they point at literals and arrays of static storage, so they stay valid for the whole
// run.
struct OxStrinderScriptText {
    // Read through QLatin1String, so a key has to stay within Latin-1.
    const char* key;
    // Zero-terminated UTF-8: fromUtf8() finds the length itself, so a zero byte inside would cut
    // the text short. In the raw literals quotes and backslashes reach the script unchanged, but
    // the closing sequence of the literal must not occur in the script.
    const char* text;
};

// Some wording in the first text is also data. begin() compares the combo's visible text with
// g_sREPLACE_ALL, and setOptions() records that same text, so after a rewording a recorded choice
// matches no item and the default stays. The settings group comes from the fixed g_sTOOL_NAME,
// which makes presets built from this head share their recorded options. The "From List" box is
// not registered as an option, so it starts unchecked on each run.
const OxStrinderScriptText kStrinderScriptTexts[] = {
    {"strinderfunctions1", kStrinderHead},
    {"strinderfunctions2", kStrinderMiddle},
};

} // namespace

// The two texts meet around the caller's titles: the first ends with an opening bracket and the
// second begins with the closing one. What goes between has to be valid, comma-separated script
// array elements. For example, the quoted titles "Walk" and "Run" make m_aLayerNames an array of
// two, with indexes 0 and 1, and nothing in between makes it empty. The createLayers head is not
// in the table, so no key returns it; strinderCreateLayersHead() does.
QString lookupScriptText(const QString& key)
{
    for (const OxStrinderScriptText& entry : kStrinderScriptTexts) {
        // The first match wins, so a second entry with the same key would never be reached. Case
        // counts: "StrinderFunctions1" finds nothing.
        if (key == QLatin1String(entry.key))
            return QString::fromUtf8(entry.text);
    }
    // This is a null QString, so isNull() can tell an unknown key from an entry whose text is
    // merely empty.
    return QString();
}

// The sections that follow this head have to allow for holes in aLayerNames. With "From List"
// checked, getSelectedItems() stores each ticked title at its own row number instead of packing
// them. With three layers and rows 0 and 2 ticked, entries 0 and 2 hold titles and entry 1 is
// undefined; with only row 0 ticked the length is 1. A section therefore has to look at its own
// fixed index, not at a position among the ticked ones. Without the list, the full array of titles
// arrives.
QString strinderCreateLayersHead()
{
    return QString::fromUtf8(kCreateLayersHead);
}
