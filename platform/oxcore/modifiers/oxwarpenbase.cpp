#include "oxwarpenbase.h"

#include "oxwarpen.h"

OxWarpenBase::OxWarpenBase(const QString& name) : OxNode(name) {}
