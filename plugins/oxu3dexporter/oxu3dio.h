#pragma once

#include "u3dio.h"

#include <QSaveFile>
#include <QString>

// Writes a file through QSaveFile: the file appears only when `commit`
// succeeds, so a failed write leaves whatever was there before.
class OxU3DIO : public U3DIO {
public:
    explicit OxU3DIO(const QString& fileName);

    bool isOpen() const { return m_file.isOpen(); }
    bool commit();

    int seek(quint32 position) override;
    quint32 tell() const override;
    int writeBytes(const char* bytes, quint32 count) override;

private:
    QSaveFile m_file;
};
