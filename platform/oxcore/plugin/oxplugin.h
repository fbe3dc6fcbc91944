#pragma once

#include "oxcore_export.h"

#include <QList>
#include <QObject>
#include <QString>

class OxClassFactory;

// The description of one plug-in library: name, author, version, and the
// class factories it exports, in the order they were added.
class OXCORE_EXPORT OxPlugin : public QObject {
    Q_OBJECT
public:
    OxPlugin(const QString& name = QString(), const QString& author = QString(), const QString& description = QString(),
             unsigned long version = 0);
    ~OxPlugin() override;

    QString getName() const { return objectName(); }
    QString getAuthor() const { return m_author; }
    QString getDescription() const { return m_description; }
    unsigned long getVersion() const { return m_version; }
    void setAuthor(const QString& author) { m_author = author; }
    void setVersion(unsigned long version) { m_version = version; }
    void setDescription(const QString& description) { m_description = description; }

    void addClassFactory(OxClassFactory* factory);
    int getNumClassFactories() const { return m_factories.size(); }
    OxClassFactory* getClassFactory(int index) const { return m_factories.value(index); }

    // Called once after the core has registered the plug-in's factories, and before unloading.
    virtual bool startup() { return true; }
    virtual void shutdown() {}

private:
    QString m_author;
    QString m_description;
    unsigned long m_version;
    QList<OxClassFactory*> m_factories;
};
