#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include "oxcolladaprobe.h"

// Outside readers of COLLADA files, run as processes, so tests can check
// written files against the 1.4.1 schema and against other programs.
class OxColladaTools {
public:
    struct Result {
        int exitCode = -1;
        QString output;
        bool ok() const { return exitCode == 0; }
    };

    // xmllint against the installed 1.4.1 schema, offline through an XML
    // catalog that maps the schema's one import to its local copy.
    static Result validateSchema(const QString& path);
    // xmllint's well-formedness check alone, for documents whose extras
    // reuse names the schema declares with another meaning.
    static Result checkWellFormed(const QString& path);
    // Whether the outside readers are installed, so that tests using them can skip.
    static bool hasAssimp();
    static bool hasPyCollada();
    // "assimp info"; it refuses documents without a scene.
    static Result assimpInfo(const QString& path);
    // "assimp info <file> -r": the scene as read, without post-processing.
    static Result assimpRawInfo(const QString& path);
    // The faces of every mesh of the file as "assimp info" counts them; -1
    // when assimp cannot read it.
    static int assimpFaceCount(const QString& path);
    // "assimp dump" in its XML form: the output is the dump's text.
    static Result assimpDump(const QString& path);
    // "assimp export" of the file as COLLADA to `copy`: what assimp read,
    // written back for the probes to read.
    static Result assimpReexport(const QString& path, const QString& copy);
    // A copy of the file beside it without the <extra> elements inside
    // <polylist>, <triangles> or <polygons>: the schema allows them there,
    // but assimp refuses them. Returns the copy's path, empty on failure.
    static QString copyForAssimp(const QString& path);
    // "xmllint --xpath"; elements of the COLLADA namespace need local-name().
    static Result xpath(const QString& path, const QString& expression);
    // pycollada's reading: contributors, title, unit_name, unit_meter,
    // up_axis, counts, each effect (shading type, diffuse colour or texture
    // image, shininess, transparency, transparent colour and mode) and the
    // sorted errors it met.
    static inline const OxColladaProbe pyColladaSummary{"summary"};
    // pycollada's reading of cameras (type and view parameters), lights
    // (type, colour, attenuations, fall-off), image paths and materials'
    // effect ids, each by id, and the sorted errors it met. Infinite numbers
    // come as text.
    static inline const OxColladaProbe pyColladaEntities{"entities"};
    // pycollada's reading of geometries and skins: "geometries" (id, "vertex_count" (positions), float
    // "sources" by id, "primitives" with kind, count and vertex_index),
    // "skins" (id, joints, inverse_bind_matrices, per-vertex influences of
    // [joint, weight]), "morphs" (id, source geometry id, target geometry
    // ids) and "errors".
    static inline const OxColladaProbe pyColladaGeometry{"geometry"};
    // pycollada's reading of each visual scene's node tree: kind, id,
    // transform classes, local "matrix" (16 numbers, row-major) and children
    // (an instance_node as its node's id),
    // and the sorted errors it met.
    static inline const OxColladaProbe pyColladaNodes{"nodes"};
    // pycollada's reading of the default scene's bound geometries: per
    // instance "geometry" (id), world-space "positions" and "primitives"
    // (kind, count, bound material id, and for a diffuse map its image path
    // and texture-coordinate set), and the sorted errors it met.
    static inline const OxColladaProbe pyColladaBoundGeometry{"bound"};
    // pycollada's reading of the animation library: per top-level animation
    // its "id" and "inputs" (the key times of each sampler, its children's
    // included), and the sorted errors it met.
    static inline const OxColladaProbe pyColladaAnimations{"animations"};
    // The probe's own skin-aware reading, without pycollada: per skinned
    // instance its "node" (id), "controller" (id) and the world "positions"
    // of its source's vertices ([x, y, z] each, the vertex order of the
    // skin's weights) after weight x joint world x inverse bind x bind shape,
    // summed over each vertex's influences; a skin over a morph skins the
    // morph's weighted targets. "errors" lists joints it could not find.
    static inline const OxColladaProbe skinnedPositions{"skinned"};
    // assimp's reading, skinned by the probe from assimp's dump: per mesh the
    // "positions" of its vertices after weight x bone node's world x bone
    // offset, summed over the bones that weigh each; "errors" holds assimp's
    // output when it refused the file.
    static inline const OxColladaProbe assimpSkinnedPositions{"assimp_skinned"};
    // Blender's import, run headless: per mesh the "positions" of its
    // vertices deformed by its armature, back in the file's axes and unit;
    // "errors" holds Blender's output when the import failed.
    static inline const OxColladaProbe blenderSkinnedPositions{"blender_skinned"};
    static bool hasBlender();
    // xml.etree's reading: tag, attributes ([name, value] in order), text, children.
    static inline const OxColladaProbe elementTree{"tree"};
    // The element of such a tree at the path of child tags (each the first of
    // its tag), or an empty object.
    static QJsonObject descend(QJsonObject element, const QStringList& tags);

private:
    static Result run(const QString& program, const QStringList& arguments, const QStringList& environment = {});
};
