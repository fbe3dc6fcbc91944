#pragma once

#include "oxmtllibrary.h"

#include <QString>
#include <QStringList>

// Reads a Wavefront material library into an OxMtlLibrary; never touches the scene.
class OxMtlReader {
public:
    // Returns MtlReadFailed (with errorMessage() set) when the read stops
    // early, ObjCannotOpen when the file cannot be opened.
    unsigned readMaterialLibrary(const QString& path, OxMtlLibrary& library);
    QString errorMessage() const;

    // The paths to try, in order, for the image of a map statement in a
    // library kept in `folder`. Old colon-separated names are turned into
    // slashed ones, backslashes into slashes.
    static QStringList mapImageCandidates(const QString& file, const QString& folder);

private:
    QString m_error;
};
