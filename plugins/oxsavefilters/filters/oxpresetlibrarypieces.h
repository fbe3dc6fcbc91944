#pragma once

#include <QString>

#include <initializer_list>

// Functions the preset script libraries share word for word (lines ended by
// CR LF). The pose, character and UV-set dialogs keep their option widgets
// in lists of names and objects; the materials, light and camera dialogs
// keep them in lists of [ widget, key ] pairs.

// The script file, the modifier keys and the surface and map choices that
// the materials and UV-set scripts start with, for their own first piece.
#define OX_PRESET_SCRIPT_GLOBALS                                                                                                 \
    "var g_oFILE = new OxFile( getScriptFileName() );\r\n"                                                                       \
    "var g_sSCRIPT_NAME = String( \"%1.%2\" ).arg( g_oFILE.baseName() ).arg( g_oFILE.extension() );\r\n"                         \
    "var g_bSHIFT_PRESSED = shiftPressed();\r\n"                                                                                 \
    "var g_bCONTROL_PRESSED = ctrlPressed();\r\n"                                                                                \
    "var g_sALL = \"All\";\r\n"                                                                                                  \
    "var g_sSELECTED = \"Selected\";\r\n"                                                                                        \
    "var g_sABSOLUTE_MAPS = \"Replace\";\r\n"                                                                                    \
    "var g_sIGNORE_MAPS = \"Ignore\";\r\n"

// The helper objects every preset script makes: g_oGui, g_oActions and the
// string, array, preset, settings and scene helpers.
extern const char kPresetHelperObjects[];

// The option dialog's sizes and widget lists, and helpText (name lists).
extern const char kPresetListDialogFields[];
// makeTab, and makeCombo up to registering the combo box (name lists).
extern const char kPresetListTabAndCombo[];
// makeButton, and doCommon's dialog and tab stack (name lists).
extern const char kPresetListButtonAndDialog[];
// doDialog's layout: the tabs and the button row, up to its buttons (name
// lists).
extern const char kPresetListDialogLayout[];
// The end of the dialog's set-up and the start of doDialog, up to its title
// (name lists).
extern const char kPresetListDialogStart[];
// The end of doDialog: run the dialog, record the options, begin (name lists).
extern const char kPresetListDialogRun[];
// getOptions and setOptions over the name lists.
extern const char kPresetListOptions[];

// The helper objects and the dialog's sizes and widget lists (pairs).
extern const char kPresetPairDialogFields[];
// The end of the dialog's fields: the preferences page and its record check
// (pairs).
extern const char kPresetPairDialogFieldsEnd[];
// The record check of the preferences, the end of doCommon and the start of
// doDialog, up to its title (pairs).
extern const char kPresetPairRecordCheck[];
// The end of doDialog: run the dialog, record the options, begin (pairs).
extern const char kPresetPairDialogRun[];
// getOptions and setOptions over the pairs.
extern const char kPresetPairOptions[];

// doNoDialog: the preferred options with Shift held, then begin.
extern const char kPresetNoDialog[];

// The pieces of a preset script joined in order.
QString presetScript(std::initializer_list<const char*> pieces);
