#pragma once

#include <QList>
#include <QTreeWidget>

class OxFileIOSettings;
class OxMorphLoadLog;
class OxMorphMeshItem;
class OxNode;
class OxVertexMesh;
class QMimeData;

// The morph sources of the Quillen tool: every top-level row is one source
// (a geometry file or a mesh received from the modeller), the rows under it
// its options. A new source goes first; the list never sorts. Creation runs
// every source from the top.
class OxMorphSourceList : public QTreeWidget {
    Q_OBJECT
public:
    OxMorphSourceList(QWidget* parent, const QString& name);

    // Adds a source for `path` unless a file row above the first mesh row has it already.
    void addFile(const QString& path);
    void addFiles(const QStringList& paths);
    OxMorphMeshItem* addMesh(OxVertexMesh* geometry, OxNode* node);
    void removeSelected();
    // Moves every block of selected sources one place up or down.
    void moveSelected(bool up);
    // Makes the morphs of every source; `nodeMode` 0 takes the selected
    // figure and its bones, 1 the selected nodes, 2 the primary selection.
    void createMorphs(const OxFileIOSettings* settings, int nodeMode, OxMorphLoadLog* log);

    // What a drop of `data` at `pos` (in the viewport) does: a "Pose:" row
    // that takes drops gets it, else every local file with a geometry
    // importer becomes a source. False when the drop holds no local file.
    bool dropFiles(const QMimeData* data, const QPoint& pos);

Q_SIGNALS:
    void saveObject();

public Q_SLOTS:
    void showContextMenu(QTreeWidgetItem* item, const QPoint& pos, int col);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The file rows from the top up to the first row of another kind.
    int leadingFileRows() const;
    QList<OxNode*> selectedNodes(int nodeMode) const;
    // Moves the top-level row at `from` to `to`, keeping its selection and expansion.
    void moveRow(int from, int to);
};
