#pragma once

// The text the pose and character preset libraries share (lines ended by
// CR LF): the globals, the option dialog with its pose options, the fields of
// the actions and the start of begin(). Each library puts its own lines
// between them.
extern const char kPoseLibraryGlobals[];
extern const char kPoseLibraryDialogStart[];
extern const char kPoseLibraryPoseTab[];
extern const char kPoseLibraryDialogEnd[];
extern const char kPoseLibraryActionsStart[];
extern const char kPoseLibraryActionFlags[];
extern const char kPoseLibraryActionsEnd[];
extern const char kPoseLibraryBegin[];
