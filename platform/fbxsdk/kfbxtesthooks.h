#pragma once

#include <QDateTime>

#include "fbxsdk_export.h"

// Switches for tests: make the steps that can fail on a real machine fail on
// demand, and fix the clock whose time every file records, so that one scene
// always writes the same bytes. Everything is off, and the clock real, until set.
class FBXSDK_EXPORT KFbxTestHooks {
public:
    static void setManagerCreationFails(bool fails);
    static void setInitializeFails(bool fails);
    static void setExportFails(bool fails);
    // An invalid time gives the real clock back.
    static void setClock(const QDateTime& fixedTime);
    static void reset();

    static bool managerCreationFails();
    static bool initializeFails();
    static bool exportFails();
    static QDateTime now();
};
