#pragma once

#include <QGLWidget>
#include <QList>
#include <memory>

class OxMaterial;
class OxNode;
class OxUVSet;

// The OpenGL widget of the UV view: the unit square of UV space, filling
// 0.9 of the shorter side and centred, with the UV sets drawn over it.
// The widget owns its sets; setting new content deletes the old.
class OxUVWgt : public QGLWidget {
    Q_OBJECT
public:
    enum SelectionMode { SelectFacets = 0 };
    Q_ENUM(SelectionMode)

    explicit OxUVWgt(QWidget* parent = nullptr);
    ~OxUVWgt() override;

    const QList<OxUVSet*>& getUVSets() const;
    SelectionMode getSelectionMode() const;

Q_SIGNALS:
    void selectionModeChanged(OxUVWgt::SelectionMode mode);

public Q_SLOTS:
    // Shows the node's geometry; a node without geometry changes nothing.
    void setUV(OxNode* node);
    // Takes the set; null leaves the widget empty.
    void setUV(OxUVSet* uvSet);
    // The facets of `material` in every shape that uses it.
    void setUV(OxMaterial* material);
    void setUVList(const QList<OxNode*>& list);
    // Takes the sets.
    void setUVList(const QList<OxUVSet*>& uvList);
    void setUVList(const QList<OxMaterial*>& matList);
    void setSelectionMode(OxUVWgt::SelectionMode mode);
    void doWeld();
    void doUnweld();

protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;

private:
    void clearSets();
    // Deletes the sets shown so far and shows `sets`.
    void takeSets(const QList<OxUVSet*>& sets);
    void addMaterialSets(OxMaterial* material);
    struct Private;
    std::unique_ptr<Private> d;
};
