#pragma once

#include "oxstrinderactionbase.h"

// "Assign Image": gives the current pose dot a picture. One inside the
// resources folder is stored relative to it; one from elsewhere is stored
// absolute or, on request, copied into the folder first.
class OxStrinderAssignImageAction : public OxStrinderActionBase {
    Q_OBJECT
public:
    OxStrinderAssignImageAction();

    // `path` relative to `folder` ("/sub/a.png"), or empty when it lies
    // outside; both are compared as cleaned absolute paths.
    static QString pathInFolder(const QString& path, const QString& folder);

protected Q_SLOTS:
    void executeAction() override;

private:
    // The stored path of `image` after the user's choices; empty to stop.
    QString storedPath(const QString& image, const QString& resources) const;
    // Copies `image` into the resources folder where the user says; the
    // stored path of the copy, or empty to stop.
    QString copyIntoResources(const QString& image, const QString& resources) const;
};
