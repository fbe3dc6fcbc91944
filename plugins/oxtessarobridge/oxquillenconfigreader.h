#pragma once

#include "oxquillenconfigoption.h"

#include <QStringList>

class QDomElement;

// A Quillen configuration file (".kyx") read and checked, before anything
// of it reaches the morph source list.
struct OxQuillenConfiguration {
    enum Type { Object, Project };
    Type type = Object;
    // An object configuration: its top-level options as the children.
    OxQuillenConfigOption options;
    // A project: the Path of every Object element, in document order.
    QStringList objectPaths;
};

// Reads Quillen configuration files into their plain form; every fault
// throws OxReadError with the message the user reads in "Load Error".
class OxQuillenConfigReader {
public:
    // `projectAllowed` false: only an object configuration is taken (one a project names).
    static OxQuillenConfiguration read(const QString& fileName, bool projectAllowed);
    static OxQuillenConfiguration parse(const QByteArray& content, bool projectAllowed);

private:
    static void readOptions(const QDomElement& element, OxQuillenConfigOption& option, int depth);
    static void readObjects(const QDomElement& element, QStringList& paths, int depth);
};
