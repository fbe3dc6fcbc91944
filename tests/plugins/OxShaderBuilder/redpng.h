#pragma once

#include <QByteArray>

namespace oxtest {

// A red PNG image of the size, as a file holds it.
QByteArray redPng(int width, int height);

} // namespace oxtest
