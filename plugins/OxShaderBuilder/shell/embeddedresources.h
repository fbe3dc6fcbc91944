#pragma once

#include <QByteArray>
#include <QStringList>

// The byte blocks the plug-in carries: built-in blocks, example definitions,
// the default support scripts and the script templates, each under the key
// "RCDATA::" + its name. The map points at the bytes without owning them.

// The 77 resource names in the order they are registered.
const QStringList& embeddedResourceNames();
// Fills the map with every resource the library was built with; called
// when the library is loaded.
void registerEmbeddedTemplates();
// Enters or replaces the resource `name`.
void addEmbeddedResource(const char* name, const char* data, qint64 size);
// True with `data` and `size` set when the resource exists; false with a
// null pointer and 0 when not (an empty entry counts as missing).
bool findEmbeddedTemplate(const char* name, const char** data, qint64* size);
// The resource's bytes, without copying; empty when missing.
QByteArray embeddedResourceBytes(const char* name);
