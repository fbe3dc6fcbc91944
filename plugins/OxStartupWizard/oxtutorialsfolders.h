#pragma once

#include <QList>

class OxContentFolder;

// The tutorials folders of the content library: in each content directory
// that exists, the first sub-folder named exactly "Tutorials".
namespace OxTutorialsFolders {
QList<OxContentFolder*> all();
}
