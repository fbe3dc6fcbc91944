/*
 * Grows a tree of solids while blocks open and close, then answers from it whether a surface
 * crossing matters. Nodes refer to each other by index, so links survive the vector's growth.
 */
#include "dlsolidtree.h"

#include <algorithm>

bool DlSolidTree::parse(const std::string& name, Operation* operation)
{
    static const char* const names[] = {"primitive", "union", "intersection", "difference"};
    // The names stand in the order of the Operation values, as the index is cast directly.
    for (int i = 0; i < 4; ++i)
        if (name == names[i]) {
            *operation = Operation(i);
            return true;
        }
    return false;
}

int DlSolidTree::add(Operation operation)
{
    m_nodes.push_back({operation, m_open, {}});
    const int node = int(m_nodes.size()) - 1;
    if (m_open >= 0)
        m_nodes[m_open].children.push_back(node);
    return node;
}

void DlSolidTree::begin(Operation operation)
{
    m_open = add(operation);
}

void DlSolidTree::end()
{
    if (m_open >= 0)
        m_open = m_nodes[m_open].parent;
}

int DlSolidTree::leafForMesh()
{
    if (m_open < 0 || m_nodes[m_open].operation == Primitive)
        return m_open;
    // The new leaf isn't opened, so the next mesh becomes its sibling with a leaf of its own.
    return add(Primitive);
}

int DlSolidTree::root(int node) const
{
    while (m_nodes[node].parent >= 0)
        node = m_nodes[node].parent;
    return node;
}

bool DlSolidTree::carves(int leaf) const
{
    for (int node = leaf; node >= 0; node = m_nodes[node].parent)
        if (m_nodes[node].operation == Intersection || m_nodes[node].operation == Difference)
            return true;
    return false;
}

bool DlSolidTree::contains(int node, const std::vector<char>& inside) const
{
    const Node& n = m_nodes[node];
    const auto in = [&](int child) { return contains(child, inside); };
    switch (n.operation) {
    case Primitive:
        // A primitive block holding blocks of its own takes them as a union.
        return inside[node] || std::any_of(n.children.begin(), n.children.end(), in);
    case Union:
        return std::any_of(n.children.begin(), n.children.end(), in);
    case Intersection:
        return !n.children.empty() && std::all_of(n.children.begin(), n.children.end(), in);
    case Difference:
        // Child order matters: the first child is the body, the rest are cut from it.
        return !n.children.empty() && in(n.children.front()) && std::none_of(n.children.begin() + 1, n.children.end(), in);
    }
    return false;
}

bool DlSolidTree::cross(int leaf, std::vector<char>& inside) const
{
    const int top = root(leaf);
    const bool before = contains(top, inside);
    inside[leaf] = !inside[leaf];
    // For a difference of A and B, entering B while inside A turns true into false, so the result
    // is true; entering B outside A leaves false on both sides.
    return contains(top, inside) != before;
}
