#pragma once

#include "oxcore_export.h"

#include <QObject>
#include <QString>

// A named arrangement of the main window's docks, kept in a layout file of
// the application-data or the resources "layouts" folder.
class OXCORE_EXPORT OxPaneLayout : public QObject {
    Q_OBJECT
public:
    OxPaneLayout(const QString& name, const QString& file, QObject* parent = nullptr);

    Q_INVOKABLE QString getName() const { return objectName(); }
    Q_INVOKABLE QString getFile() const { return m_file; }
    void setFile(const QString& file) { m_file = file; }

    // The extension of layout files, without the dot.
    static QString fileExtension();

private:
    QString m_file;
};
