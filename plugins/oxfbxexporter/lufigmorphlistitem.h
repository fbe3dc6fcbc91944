#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class OxProperty;

// One morph of a figure chosen for export: its name, the bones that carry a
// morph of that name and the property whose value drives it (null when a
// bone drives it).
class LuFigMorphListItem : public QObject {
    Q_OBJECT
public:
    LuFigMorphListItem(const QString& name = QString(), OxProperty* property = nullptr);
    LuFigMorphListItem(const LuFigMorphListItem& other);
    LuFigMorphListItem& operator=(const LuFigMorphListItem& other);

    QString name;
    OxProperty* property = nullptr;

    // Appends the bone name unless it is listed (exact, case-sensitive).
    void addNodeName(const QString& nodeName);
    void clearNodeNames() { nodeNames.clear(); }
    void getNodeNames(QStringList& names) const { names += nodeNames; }
    const QStringList& nodeNameList() const { return nodeNames; }
    void joinNodeNames(QString& text, const QString& separator) const { text += nodeNames.join(separator); }

private:
    QStringList nodeNames;
};
