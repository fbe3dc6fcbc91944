#pragma once

#include <QString>

// The preset script library "posefilterfunctions", lines ended by CR LF.
QString poseFilterFunctions();
