// Reads any bytes as a template catalogue and as a template file. What a
// reader refuses must leave what it held before; what it accepts is replaced
// by the good file again for the next input.
#include <QTemporaryFile>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "ctemplatelibrary.h"
#include "kinetratemplatefile.h"
#include "oxfuzzinput.h"

namespace {

// One set with one template: geometry F and label Body lead to b.kyx, the same names the lookups
// below ask for. Any value that differs after a refused read shows that the reader wrote before it
// had decided.
const char goodCatalogue[] = "<c><title>T</title><default_set>S</default_set><default_label>Body</default_label>"
                             "<tplset><name>S</name><dynamics_file>d.kyx</dynamics_file><geometry><name>F</name>"
                             "</geometry><template><label>Body</label><file>b.kyx</file></template></tplset></c>";
const char goodTemplate[] = "<t><bg_file>b.png</bg_file><bone_data><xpos>4</xpos><ypos>5</ypos><bone_name>lHand</bone_name>"
                            "<prim_map>xrot</prim_map><prim_map_dir>pos</prim_map_dir></bone_data>"
                            "<morph_data><xpos>1</xpos><ypos>2</ypos><morph_name>Smile</morph_name></morph_data></t>";

// The file stays open while readers open it again by its path, so the flush is needed to put the
// text on disk first. The caller keeps the QTemporaryFile alive, since its end removes the file.
QString writeGood(QTemporaryFile& file, const char* content)
{
    if (file.open()) {
        file.write(content);
        file.flush();
    }
    return file.fileName();
}

bool sameSets(const CTemplateLibrary& a, const CTemplateLibrary& b)
{
    // Equal sizes are settled first, so one index serves both lists in the loop.
    if (a.sets().size() != b.sets().size() || a.title() != b.title() || a.defaultSet() != b.defaultSet() ||
        a.defaultLabel() != b.defaultLabel() || a.defaultDynamicsFile() != b.defaultDynamicsFile())
        return false;
    for (int i = 0; i < a.sets().size(); ++i) {
        const CTemplateSetData& x = a.sets()[i];
        const CTemplateSetData& y = b.sets()[i];
        if (x.name != y.name || x.dynamicsFile != y.dynamicsFile || x.geometry != y.geometry ||
            x.templates.size() != y.templates.size())
            return false;
    }
    return true;
}

bool samePoints(const KinetraTemplateFile& a, const KinetraTemplateFile& b)
{
    if (a.backgroundFile != b.backgroundFile || a.bonePoints.size() != b.bonePoints.size() ||
        a.morphPoints.size() != b.morphPoints.size())
        return false;
    for (int i = 0; i < a.bonePoints.size(); ++i) {
        const CSSelPointData& x = a.bonePoints[i];
        const CSSelPointData& y = b.bonePoints[i];
        if (x.name != y.name || x.x != y.x || x.y != y.y || x.primaryMap != y.primaryMap ||
            x.primaryPositive != y.primaryPositive)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The statics are set up once, by the first input, in this order: files, their paths, then the
    // two readers' good state. The files are static too, so the paths stay valid for the process.
    static QTemporaryFile catalogueFile;
    static QTemporaryFile goodTemplateFile;
    static const QString catalogue = writeGood(catalogueFile, goodCatalogue);
    static const QString templateFile = writeGood(goodTemplateFile, goodTemplate);
    static CTemplateLibrary library(QStringLiteral("Templates.kyx"));
    static KinetraTemplateFile points;
    // Both good files must load, or the later comparisons would only match empty state with empty
    // state.
    static const bool loaded = library.loadTemplateSets(catalogue) && points.read(templateFile);
    if (!loaded)
        abort();
    const QString path = OxFuzzInput::write(data, size, "kyx");
    if (path.isEmpty())
        return 0;

    const CTemplateLibrary libraryBefore = library;
    if (library.loadTemplateSets(path)) {
        // The lookups run for their walk over whatever sets the input made; their answers are not
        // used. G is no geometry of the good catalogue.
        library.templateForFigure(QStringLiteral("F"), QStringLiteral("Body"));
        library.labelForFigure(QStringLiteral("F"), QStringLiteral("b.kyx"));
        library.dynamicsForFigure(QStringLiteral("G"));
        // Going back to the good state keeps each input independent of those run before it.
        library = libraryBefore;
    } else if (!sameSets(library, libraryBefore)) {
        abort();
    }

    // The same bytes go to the template reader whichever way the catalogue reader decided.
    const KinetraTemplateFile pointsBefore = points;
    if (points.read(path))
        points = pointsBefore;
    else if (!samePoints(points, pointsBefore))
        abort();
    return 0;
}
