#pragma once

#include <QList>

class OxBrickParam;
class OxProperty;

// The properties that hold a brick parameter's value, in index order; none
// for a parameter without a value of its own.
QList<OxProperty*> oxParamProperties(const OxBrickParam* param);
