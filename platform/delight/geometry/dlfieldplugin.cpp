/*
 * Wraps a field made by a shared library as an object that owns it. Loading finds the file,
 * resolves the factory function, has it fill in the field's table of callbacks, and accepts the
 * result only if it has a value function and a usable bound. From then on value and bound forward
 * to those callbacks, and the destructor hands the data back through release if the library
 * supplied one.
 */
#include "dlfieldplugin.h"

#include <QFileInfo>
#include <QLibrary>

#include <cmath>

namespace dlfieldplugin {

// The library file a plug-in name stands for: as given when absolute or found there, else along the path.
QString libraryFile(const std::string& name, const std::vector<std::string>& searchPath)
{
    const QString given = QString::fromStdString(name);
    if (QFileInfo(given).isAbsolute() || QFileInfo::exists(given))
        return given;
    for (const std::string& folder : searchPath) {
        const QString candidate = QString::fromStdString(folder) + "/" + given;
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    // Nothing was found, so the bare name goes to QLibrary, which can still try its own prefixes,
    // suffixes and the system's search.
    return given;
}

} // namespace dlfieldplugin

DlFieldPlugin::~DlFieldPlugin()
{
    if (m_field.release)
        m_field.release(m_field.data);
}

std::unique_ptr<DlFieldPlugin> DlFieldPlugin::load(const std::string& name, const std::vector<std::string>& searchPath,
                                                   const std::vector<float>& floats, const std::vector<std::string>& strings,
                                                   std::string* error)
{
    // The library stays loaded: a field it made may still be in use elsewhere.
    QLibrary library(dlfieldplugin::libraryFile(name, searchPath));
    if (!library.load()) {
        *error = "cannot load field plug-in \"" + name + "\": " + library.errorString().toStdString();
        return nullptr;
    }
    const auto make = reinterpret_cast<DlImplicitFieldNewFunction>(library.resolve("DlImplicitFieldNew"));
    if (!make) {
        *error = "field plug-in \"" + name + "\" has no DlImplicitFieldNew";
        return nullptr;
    }
    // These pointers borrow the text of strings and are gone, as an array, when load returns.
    std::vector<const char*> texts;
    for (const std::string& s : strings)
        texts.push_back(s.c_str());
    std::unique_ptr<DlFieldPlugin> plugin(new DlFieldPlugin);
    if (!make(int(floats.size()), floats.data(), int(texts.size()), texts.data(), &plugin->m_field)) {
        // Drops whatever the refused call may have written, so the destructor does not release a
        // field that was never made.
        plugin->m_field = DlImplicitField{};
        *error = "field plug-in \"" + name + "\" refuses its arguments";
        return nullptr;
    }
    DlVec3 lo, hi;
    if (plugin->m_field.value && plugin->m_field.bound)
        plugin->bound(lo, hi);
    // One infinite or NaN coordinate makes the whole sum non-finite. A flat box, with lo equal to
    // hi, passes.
    const bool usable = std::isfinite(lo.x + lo.y + lo.z + hi.x + hi.y + hi.z) && lo.x <= hi.x && lo.y <= hi.y && lo.z <= hi.z;
    if (!plugin->m_field.value || !plugin->m_field.bound || !usable) {
        *error = "field plug-in \"" + name + "\" gives no field or no usable bound";
        return nullptr;
    }
    return plugin;
}

float DlFieldPlugin::value(const DlVec3& p) const
{
    const float at[3] = {p.x, p.y, p.z};
    std::lock_guard<std::mutex> lock(m_calls);
    const float v = m_field.value(m_field.data, at);
    return std::isfinite(v) ? v : 0.0f;
}

void DlFieldPlugin::bound(DlVec3& lo, DlVec3& hi) const
{
    // The callback fills in pairs per axis: -1, 1, -2, 2, 0, 3 becomes lo (-1, -2, 0) and hi (1,
    // 2, 3).
    float box[6] = {0, 0, 0, 0, 0, 0};
    m_field.bound(m_field.data, box);
    lo = DlVec3(box[0], box[2], box[4]);
    hi = DlVec3(box[1], box[3], box[5]);
}
