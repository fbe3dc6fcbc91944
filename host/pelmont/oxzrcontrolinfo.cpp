/*
 * Copies a control's state into the plain struct a host reads.
 */
#include "oxzrcontrolinfo.h"

#include "oxfloatproperty.h"

bool oxZRFillControlInfo(const OxFloatProperty& control, OxZRControlInfo* out)
{
    out->hidden = control.isHidden();
    out->value = float(control.getRawValue());
    const bool limited = control.getMinMax(out->min, out->max);
    // The flag is the inverse of the returned result: a query that answers true stores false.
    out->minMaxFlag = !limited;
    return limited;
}
