/*
 * Creates the scene helper without a QObject parent, so no parent deletes it.
 */
#include "oxscenehelper.h"

OxSceneHelper::OxSceneHelper() : QObject(nullptr) {}
