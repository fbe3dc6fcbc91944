#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The name maps kept in the settings group "BVHIO": "Maps" lists their names,
// each followed by ';', and "<name>_DATA" holds one map's entries
// "<name in the file>=<bone>;" in order.
class CBvhNameMaps {
public:
    using Entries = QList<QPair<QString, QString>>;

    static QStringList names();
    static Entries entries(const QString& name);
    // Stores `entries` under `name`, a new name at the end of the list. An
    // existing map is replaced only when the user agrees; false when not.
    static bool save(const QString& name, const Entries& entries);
    // Asks, then removes the map; false when the user keeps it.
    static bool remove(const QString& name);
    // A name that can be stored: not empty, and no ';', which splits the list.
    static bool isValidName(const QString& name);
};
