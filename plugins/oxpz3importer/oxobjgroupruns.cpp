/*
 * Records which groups are in force from which facet on, and later turns these runs into index
 * lists per group. start adds a run, append takes over the runs of a part with its own numbering,
 * and fill writes the lists. Only starts are kept: a run ends where the next begins, the last one
 * at the given total, so runs must be added in ascending facet order.
 */
#include "oxobjgroupruns.h"

#include <algorithm>
#include <numeric>

#include "oxfreshmemory.h"
#include "oxparallelrun.h"

namespace {

// Facets in all groups above which the lists are filled on a thread per
// group: their memory is fresh, and page faults are what filling them costs.
constexpr size_t kParallelFacets = size_t(1) << 16;

using Facets = OxObjGroupRuns::Facets;

// Appends the indices [from, to) to `list` at `at`, which moves past them.
void fillRange(QVector<int>& list, int& at, size_t from, size_t to)
{
    std::iota(list.data() + at, list.data() + at + (to - from), int(from));
    at += int(to - from);
}

} // namespace

void OxObjGroupRuns::start(const std::vector<int>& groups, const Facets& start)
{
    // Same groups as before: the open run simply goes on.
    if (!m_runs.empty() && m_runs.back().groups == groups)
        return;
    // A run without facets gives way to the one that starts where it did.
    if (!m_runs.empty() && m_runs.back().start.triangles == start.triangles && m_runs.back().start.quads == start.quads &&
        m_runs.back().start.polygons == start.polygons)
        m_runs.pop_back();
    m_runs.push_back({groups, start});
}

void OxObjGroupRuns::append(const OxObjGroupRuns& part, const std::vector<std::vector<int>>& groupMap, const Facets& offset)
{
    for (const Run& run : part.m_runs) {
        std::vector<int> groups;
        // Two local groups may map to the same global one; listing it twice would give that group
        // the run's facets twice.
        for (int local : run.groups)
            for (int global : groupMap[size_t(local)])
                if (std::find(groups.begin(), groups.end(), global) == groups.end())
                    groups.push_back(global);
        start(groups,
              {offset.triangles + run.start.triangles, offset.quads + run.start.quads, offset.polygons + run.start.polygons});
    }
}

void OxObjGroupRuns::fill(std::vector<OxObjFaceGroup>& groups, const Facets& total) const
{
    const auto endOf = [&](size_t r) { return r + 1 < m_runs.size() ? m_runs[r + 1].start : total; };
    // Sizes come first, so that each list gets its final length once and fillRange writes every
    // element. Runs starting at triangles 0, 10 and 15 with a total of 20, the first and last in
    // group 0, give it 15 triangles: 0 to 9 and 15 to 19.
    std::vector<Facets> sizes(groups.size());
    std::vector<std::vector<size_t>> runsOf(groups.size());
    for (size_t r = 0; r < m_runs.size(); ++r) {
        const Facets end = endOf(r);
        for (int g : m_runs[r].groups) {
            runsOf[size_t(g)].push_back(r);
            sizes[size_t(g)].triangles += end.triangles - m_runs[r].start.triangles;
            sizes[size_t(g)].quads += end.quads - m_runs[r].start.quads;
            sizes[size_t(g)].polygons += end.polygons - m_runs[r].start.polygons;
        }
    }
    // Changes nothing but group g and only reads the rest, so calls for different groups can run
    // at the same time.
    const auto fillGroup = [&](size_t g) {
        OxObjFaceGroup& group = groups[g];
        OxFreshMemory::resize(group.triangles, int(sizes[g].triangles));
        OxFreshMemory::resize(group.quads, int(sizes[g].quads));
        OxFreshMemory::resize(group.polygons, int(sizes[g].polygons));
        int triangles = 0;
        int quads = 0;
        int polygons = 0;
        for (size_t r : runsOf[g]) {
            const Run& run = m_runs[r];
            const Facets end = endOf(r);
            fillRange(group.triangles, triangles, run.start.triangles, end.triangles);
            fillRange(group.quads, quads, run.start.quads, end.quads);
            fillRange(group.polygons, polygons, run.start.polygons, end.polygons);
        }
    };
    if (total.triangles + total.quads + total.polygons < kParallelFacets) {
        for (size_t g = 0; g < groups.size(); ++g)
            fillGroup(g);
    } else {
        OxParallelRun::forEach(groups.size(), fillGroup);
    }
}

void OxObjGroupRuns::clear()
{
    m_runs.clear();
}
