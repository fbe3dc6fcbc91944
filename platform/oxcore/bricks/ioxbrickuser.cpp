/*
 * Holds the out-of-line body of the interface's virtual destructor.
 */
#include "ioxbrickuser.h"

IOxBrickUser::~IOxBrickUser() = default;
