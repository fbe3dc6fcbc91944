#pragma once

#include <string>
#include <vector>

class FCDAsset;
class FCDENode;
class FCDEntity;
class FCDController;
class FCDExtra;
class FCDGeometry;
class FCDGeometryMesh;
class FCDGeometryNURBSSurface;
class FCDSpline;
class FCDocument;
template <class T> class FCDLibrary;

// A structural comparison of two documents of the kit: version, asset,
// extra trees and every library with its asset, extra and entities (id,
// name, note, asset, extra), with the content of geometries (levels,
// meshes, splines, surfaces), controllers (skins, morphs) and physics
// (OxColladaPhysicsCompare). Each difference is one line naming where it is,
// so a failed test shows what differs.
class OxColladaCompare {
public:
    // Modification dates change on every write; they are compared only when asked.
    explicit OxColladaCompare(bool compareModifiedDates = false) : m_compareModified(compareModifiedDates) {}

    std::vector<std::string> compare(const FCDocument& expected, const FCDocument& actual);

private:
    void differ(const std::string& where, const std::string& expected, const std::string& actual);
    void compareAsset(const std::string& where, const FCDAsset* expected, const FCDAsset* actual);
    void compareExtra(const std::string& where, const FCDExtra* expected, const FCDExtra* actual);
    void compareNode(const std::string& where, const FCDENode* expected, const FCDENode* actual);
    void compareEntity(const std::string& where, FCDEntity* expected, FCDEntity* actual);
    void compareFloats(const std::string& where, const std::vector<float>& expected, const std::vector<float>& actual);
    void compareGeometry(const std::string& where, const FCDGeometry* expected, const FCDGeometry* actual);
    void compareMesh(const std::string& where, const FCDGeometryMesh* expected, const FCDGeometryMesh* actual);
    void compareSpline(const std::string& where, const FCDSpline* expected, const FCDSpline* actual);
    void compareSurface(const std::string& where, const FCDGeometryNURBSSurface* expected, const FCDGeometryNURBSSurface* actual);
    void compareController(const std::string& where, const FCDController* expected, const FCDController* actual);
    template <class T> void compareLibrary(const std::string& where, const FCDLibrary<T>* expected, const FCDLibrary<T>* actual);

    bool m_compareModified;
    std::vector<std::string> m_differences;
};
