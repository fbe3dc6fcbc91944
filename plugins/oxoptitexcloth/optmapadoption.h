#pragma once

class OxMap;
class QObject;

// A map a loaded object refers to, for `owner` to own: the map itself when
// nothing owns it yet, else a copy (maps are not shared).
OxMap* adoptLoadedMap(OxMap* map, QObject* owner);
