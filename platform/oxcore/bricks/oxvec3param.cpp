#include "oxvec3param.h"

OxVec3Param::OxVec3Param(int type, const QString& argName, const QString& label) : OxPropertyParam(type, argName, label) {}
