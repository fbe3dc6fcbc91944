// Reads any bytes as a bone-dynamics file into a table that holds a good
// file's entries. Whatever the table refuses must leave it as it was; what
// it accepts is replaced by the good file again for the next input.
#include <QTemporaryFile>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "bonedynamicsfile.h"
#include "oxfuzzinput.h"

namespace {

const char goodTable[] = "<bone_dynamics><version>1</version><def_stiff>20</def_stiff>"
                         "<dynamics_data><base_name>hip</base_name><reg_exp><exprn>pel*</exprn></reg_exp>"
                         "<stiffness>80</stiffness></dynamics_data></bone_dynamics>";

bool sameEntries(const QVector<BoneDynamicsData>& a, const QVector<BoneDynamicsData>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a[i].baseName != b[i].baseName || a[i].expressions != b[i].expressions || a[i].stiffness != b[i].stiffness)
            return false;
    }
    return true;
}

bool sameTable(const BoneDynamicsFile& a, const BoneDynamicsFile& b)
{
    return a.version() == b.version() && a.fileName() == b.fileName() && a.path() == b.path() &&
           a.defaultStiffness() == b.defaultStiffness() && sameEntries(a.entries(), b.entries());
}

QString writeGoodTable()
{
    static QTemporaryFile file;
    if (file.open()) {
        file.write(goodTable);
        file.flush();
    }
    return file.fileName();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString good = writeGoodTable();
    static BoneDynamicsFile table;
    static const bool loaded = table.useDynamicsFile(good, false);
    if (!loaded)
        abort();
    const QString path = OxFuzzInput::write(data, size, "kyx");
    if (path.isEmpty())
        return 0;
    BoneDynamicsFile before = table;
    if (table.useDynamicsFile(path, false)) {
        table.stiffnessForLabel(QStringLiteral("Left Forearm"));
        table.useDynamicsFile(good, false);
    } else if (!sameTable(table, before)) {
        abort();
    }
    return 0;
}
