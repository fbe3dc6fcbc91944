#pragma once

#include <QTreeWidget>

class OxGeometry;
class OxNode;
class OxSkeleton;

// A list of scene nodes with a "Node", "Scene" and "Export" column, one row
// per node whose geometry the subclass takes, the newest row on top. Bones
// are reached through their figure; cameras and deformers are not listed.
class OxSceneSettingsListView : public QTreeWidget {
    Q_OBJECT
public:
    enum Column { NodeColumn = 0, SceneColumn = 1, ExportColumn = 2 };

    OxSceneSettingsListView(QWidget* parent, const QString& name);

    // Clears the list and offers every node of the scene, in its order.
    void fillFromScene();
    int addNode(OxNode* node);
    virtual int addSkeleton(OxSkeleton* skeleton) = 0;
    virtual int addRow(OxNode* node, OxGeometry* geometry) = 0;
    // The geometry of the current shape of the node's object; null when a link is missing.
    static OxGeometry* getNodeGeometry(OxNode* node);

    // Lays a settings page out on `page`: `caption` above the list.
    static void placeOnPage(QWidget* page, const QString& caption, OxSceneSettingsListView* list);
    // A column text as the lists show it, with two trailing blanks.
    static QString columnText(const QString& text);
};
