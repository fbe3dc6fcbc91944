/*
 * Gathers baked samples in memory by file name under one lock, then writes them file by file and
 * empties the collection, so a second write() does not repeat them.
 */
#include "dlbakefiles.h"

#include "bakefilewriter.h"
#include "dlcontext.h"
#include "ri.h"

void DlBakeFiles::add(const std::string& file, const BakeSample& sample)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_files[file].push_back(sample);
}

void DlBakeFiles::write()
{
    std::lock_guard<std::mutex> lock(m_lock);
    for (const auto& file : m_files) {
        BakeFileWriter writer;
        if (writer.open(file.first))
            for (const BakeSample& sample : file.second)
                writer.add(sample);
        // Asked even after a failed open(); a failure is reported and the loop goes on to the next
        // file.
        if (!writer.close())
            DlContext::report(RIE_SYSTEM, RIE_ERROR, "bake: " + writer.error() + "; the baked samples are lost");
    }
    m_files.clear();
}
