#include "oxabstracttexturebaker.h"

OxAbstractTextureBaker::OxAbstractTextureBaker() = default;
OxAbstractTextureBaker::~OxAbstractTextureBaker() = default;

void OxAbstractTextureBaker::saveFileFinished() {}
