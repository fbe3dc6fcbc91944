#pragma once

#include <QString>

// The text the pose and character preset libraries share (lines ended by
// CR LF): the globals, the option dialog with its pose options, the fields of
// the actions and the start of begin(). Each library puts its own lines
// between them.
extern const char kPoseLibraryGlobals[];
// The helper objects and the option dialog up to the title of its first tab.
QString poseLibraryDialogStart();
extern const char kPoseLibraryPoseTab[];
// The preferences tab, doDialog, doNoDialog, the options and their getters.
QString poseLibraryDialogEnd();
extern const char kPoseLibraryActionsStart[];
extern const char kPoseLibraryActionFlags[];
extern const char kPoseLibraryActionsEnd[];
extern const char kPoseLibraryBegin[];
