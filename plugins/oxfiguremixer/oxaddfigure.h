#pragma once
class OxSkeleton;
class OxFloatProperty;
bool canMix(const OxSkeleton* base, const OxSkeleton* candidate);
void addFigureToMix(OxSkeleton* base, OxSkeleton* figure);
OxFloatProperty* prepareMixBase(OxSkeleton* base);
