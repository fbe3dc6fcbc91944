/*
 * Defines the constructor and destructor of the abstract device interface.
 */
#include "oxdevice.h"

OxDevice::OxDevice() = default;

OxDevice::~OxDevice() = default;
