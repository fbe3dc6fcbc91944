#pragma once

// The preset script library "posefilterfunctions", lines ended by CR LF.
extern const char kPoseFilterFunctions[];
