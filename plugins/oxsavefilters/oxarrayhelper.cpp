/*
 * Constructs the helper as a QObject without a parent.
 */
#include "oxarrayhelper.h"

OxArrayHelper::OxArrayHelper() : QObject(nullptr) {}
