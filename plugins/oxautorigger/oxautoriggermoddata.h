#pragma once

#include "oxbase.h"
#include "oxrefcounteditem.h"
#include "oxvertexbinddata.h"

#include <QHash>
#include <QPointer>
#include <QVector>

class OxAutoRiggerModifier;

// The vertex bindings of a rigged item: per shape name, per vertex index, the
// bones that move the vertex in file order. Stored in the scene file as a
// record of its own that the modifier refers to.
class OxAutoRiggerModData : public OxBase, public OxRefCountedItem {
    Q_OBJECT
public:
    using BindingList = QVector<OxVertexBindData>;
    using VertexTable = QHash<int, BindingList>;

    Q_INVOKABLE OxAutoRiggerModData();

    VertexTable* findTable(const QString& shapeName);
    VertexTable& table(const QString& shapeName) { return m_bindings[shapeName]; }
    QHash<QString, VertexTable>& allTables() { return m_bindings; }

    OxAutoRiggerModifier* getModifier() const { return m_modifier; }
    void setModifier(OxAutoRiggerModifier* modifier) { m_modifier = modifier; }

    bool isShareable() const { return false; }
    QString getExtension() const { return QStringLiteral("kya"); }
    QString getFiletype() const { return QStringLiteral("AutoRigger Bindings"); }
    void setStorablePaths(const QString& path) { m_storablePath = path; }
    QString getStorablePath() const { return m_storablePath; }

    OX_SAVES_SECTIONS
    void writeData(OxOutFile* file) const;

    enum ModDataSection : short { SectionShapeBindings = 4144 };

private:
    void loadShapeBindings(OxInFile* file);
    static void writeShapeBindings(OxOutFile* file, short shapeIndex, const QString& name, const VertexTable& table);

    QHash<QString, VertexTable> m_bindings;
    QPointer<OxAutoRiggerModifier> m_modifier;
    QString m_storablePath;
};
