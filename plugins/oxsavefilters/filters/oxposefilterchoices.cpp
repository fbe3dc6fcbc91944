/*
 * Keeps the one set of pose choices in a function-local static, built on the first call with the
 * range 0 to 0 and kept for the life of the process, so choices outlast the frame that made them.
 */
#include "oxposefilterchoices.h"

OxPoseFilterChoices& OxPoseFilterChoices::shared()
{
    static OxPoseFilterChoices choices;
    return choices;
}
