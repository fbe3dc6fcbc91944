#pragma once

class OxFloatProperty;
class OxSkeleton;

// Makes a figure a mix base: the "/Figure Mix" properties (the mix-type
// switch, its hidden inverse and the base's own figure control), the hub,
// and on every node the links through which the figure controls scale its
// morphs, deformers and weight maps and keep the mix up to date. Returns
// the base's figure control; a figure prepared already keeps it unchanged.
OxFloatProperty* prepareMixBase(OxSkeleton* base);
