#include "ostitch.h"

OStitch::OStitch() {}
