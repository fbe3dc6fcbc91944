#pragma once

#include <string>
#include <vector>

// The solid blocks of a world as a tree of operations over closed leaves.
// A ray tells which leaves it is inside by counting their crossings; the tree
// then says whether crossing one more leaf surface enters or leaves a solid,
// which is when that surface is seen.
class DlSolidTree {
public:
    enum Operation { Primitive, Union, Intersection, Difference };

    // The operation named by "primitive", "union", "intersection" or "difference"; false for any other name.
    static bool parse(const std::string& name, Operation* operation);

    void begin(Operation operation);
    void end();
    // The leaf a mesh declared now belongs to, -1 outside solid blocks: the
    // open primitive block, or a leaf of its own directly in an operation.
    int leafForMesh();
    bool isOpen() const { return m_open >= 0; }
    // True when the solid of leaf is more than a union, so that only some of
    // its surfaces are seen.
    bool carves(int leaf) const;
    // Crosses the surface of leaf (flipping its entry in inside, which holds
    // one entry per node, non-zero for the leaves the ray is in) and answers
    // whether that changed whether the ray is inside the leaf's solid.
    bool cross(int leaf, std::vector<char>& inside) const;
    size_t size() const { return m_nodes.size(); }

private:
    struct Node {
        Operation operation;
        int parent;
        std::vector<int> children;
    };
    int add(Operation operation);
    int root(int node) const;
    bool contains(int node, const std::vector<char>& inside) const;

    std::vector<Node> m_nodes;
    int m_open = -1;
};
