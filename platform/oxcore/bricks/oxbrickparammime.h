#pragma once

#include "oxcore_export.h"

#include <QMimeData>

class OxBrickParam;

// The data of a parameter dragged from one connector to another. It carries
// a key that names the parameter among this process's live parameters, never
// an address, since any application can offer bytes in this format.
class OXCORE_EXPORT OxBrickParamMime : public QMimeData {
    Q_OBJECT
public:
    static const QString s_mimeType;

    explicit OxBrickParamMime(OxBrickParam* param);

    // The parameter the data names, or null for data of another process, a
    // parameter gone since, or any other bytes.
    static OxBrickParam* decode(const QMimeData* data);
};
