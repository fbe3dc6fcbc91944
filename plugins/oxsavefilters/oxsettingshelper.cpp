/*
 * Creates the settings helper without a QObject parent, so no parent deletes it.
 */
#include "oxsettingshelper.h"

OxSettingsHelper::OxSettingsHelper() : QObject(nullptr) {}
