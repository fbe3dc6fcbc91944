#pragma once

#include "oxcore_export.h"

#include <QObject>
#include <QString>

class OxInFile;
class OxOutFile;

// Declare a subclass's overrides of the storage protocol below, written once
// here (use them, like Q_OBJECT, in a plain section, never among slots or
// signals). A class that writes and reads sections of its own:
#define OX_SAVES_SECTIONS                                                                                                        \
    void save(OxOutFile* file) override;                                                                                         \
    bool loadSection(OxInFile* file, short id) override;
// One whose sections also hold references to other objects, delivered once
// the whole file is read:
#define OX_SAVES_SECTIONS_AND_POINTERS                                                                                           \
    OX_SAVES_SECTIONS                                                                                                            \
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;

// Root of every object that can be stored in a scene file. Its meta-object is
// its script interface; the loader creates it by class name.
class OXCORE_EXPORT OxBase : public QObject {
    Q_OBJECT
    // Scripts read and set the name as `name` (presets compare it in switches).
    Q_PROPERTY(QString name READ getName WRITE setName)
public:
    explicit OxBase(QObject* parent = nullptr, const QString& name = QString());
    ~OxBase() override;

    Q_INVOKABLE QString getName() const { return objectName(); }
    Q_INVOKABLE virtual void setName(const QString& name);
    Q_INVOKABLE QString className() const;
    using QObject::inherits;
    Q_INVOKABLE bool inherits(const QString& className) const;
    // True when the object is exactly of class `className`, not a subclass.
    bool isA(const QString& className) const;
    // Tells the bulk data the object holds (morph deltas, weight-map values)
    // the folder it would be stored in beside the scene; by default nothing.
    Q_INVOKABLE virtual void setStorablePaths(const QString& path);

    // Writes the object's sections; subclasses call the base first.
    virtual void save(OxOutFile* file);
    // Reads one section; returns false for an id the class does not know (the
    // loader then skips it).
    virtual bool loadSection(OxInFile* file, short id);
    // Delivers an object a reference read by readPointer() stood for, once the
    // whole file is read. `object` may be null for a stored null pointer.
    virtual void setPointer(const OxInFile* file, short id, short index, OxBase* object);
    virtual void startLoad(OxInFile* file);
    // Called after the object's last section; non-zero ends the load as failed.
    virtual int finishLoad(OxInFile* file);
    // Called on every loaded object after all references are delivered.
    virtual void postLoadFile(OxInFile* file);

    enum BaseSection : short { SectionName = 1 };

Q_SIGNALS:
    void nameChanged(const QString& name);
};
