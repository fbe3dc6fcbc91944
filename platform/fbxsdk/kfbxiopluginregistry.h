#pragma once

#include <QString>
#include <QVector>

#include "fbxsdk_export.h"

// The writers a manager offers, in order. Index -1 stands for the first.
class FBXSDK_EXPORT KFbxIOPluginRegistry {
public:
    enum class Form { Binary, Ascii };

    KFbxIOPluginRegistry();

    int getWriterFormatCount() const { return writers.size(); }
    // Empty for an index outside the list.
    QString getWriterFormatDescription(int index) const;
    QString getWriterFormatExtension(int index) const;
    // Whether `index` (or -1) names a writer; `form` is then its form.
    bool writerForm(int index, Form& form) const;

private:
    struct Writer {
        QString description;
        QString extension;
        Form form;
    };
    QVector<Writer> writers;
};
