#pragma once

#include <QString>
#include <QtGlobal>

class OxImageMgr;
class OxPolyShape;

// What the Veltra application leaves in the data map for this program to
// read: a mesh (object info, geometry and materials) or a scene request (a
// time step and a scene path). The map is outside input: a read that would
// pass the view, or counts and indices that lie, logs "Error reading memory
// map" and gives nothing.
class CSharedMapReader {
public:
    CSharedMapReader(uchar* view, qint64 size) : m_view(view), m_size(view ? size : 0) {}

    // A new shape named as the object info says, holding the mesh and the
    // materials; null when the map lies or holds no mesh. Images of the
    // materials' maps come from `images` when given.
    OxPolyShape* readShape(OxImageMgr* images) const;
    // The request's step and path; false when the map lies.
    bool readSceneRequest(int& step, QString& path) const;

private:
    uchar* m_view;
    qint64 m_size;
};
