#include "ox3dmousekeyboard.h"

Ox3DMouseKeyboard::~Ox3DMouseKeyboard() = default;
