#pragma once

class OxProperty;

// True when `property` belongs to a modifier (a morph's value channel, for
// instance), whose name the modifier keeps.
bool isModifierProperty(const OxProperty* property);
