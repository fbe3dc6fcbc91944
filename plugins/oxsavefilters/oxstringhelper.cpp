/*
 * Constructs the helper without a parent, so no QObject parent deletes it.
 */
#include "oxstringhelper.h"

OxStringHelper::OxStringHelper() : QObject(nullptr) {}
