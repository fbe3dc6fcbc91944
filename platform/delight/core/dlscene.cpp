#include "dlscene.h"

#include "dlshadowmap.h"
#include "dltexturecache.h"

#include <QFileInfo>

#include <cmath>

namespace dlscene {

constexpr int kMaxTransparentLayers = 16;

float offsetScale(const DlVec3& p)
{
    return 1e-4f * (1.0f + std::max(std::fabs(p.x), std::max(std::fabs(p.y), std::fabs(p.z))));
}

bool acceptCameraHit(const void* user, int triangle, const DlRay& ray)
{
    const DlScene* scene = static_cast<const DlScene*>(user);
    const DlMaterial& m = scene->materials[scene->triangleMaterial[triangle]];
    return !m.cullBackfacing || dlDot(scene->Ng[triangle], ray.direction) < 0;
}

} // namespace dlscene

void DlScene::addMesh(const DlMesh& mesh, const DlMatrix& objectToCamera, int material, bool flip, const DlVec3& attrCs,
                      const DlVec3& attrOs)
{
    const int base = int(P.size());
    const size_t n = mesh.P.size();
    const DlMatrix normalMatrix = objectToCamera.inverse();
    // A mirroring transform turns the winding of transformed points around.
    const bool mirrored = objectToCamera.determinant3() < 0;
    for (size_t i = 0; i < n; ++i) {
        P.push_back(objectToCamera.point(mesh.P[i]));
        DlVec3 nrm = i < mesh.N.size() ? dlNormalize(normalMatrix.normalByInverse(mesh.N[i])) : DlVec3();
        N.push_back(flip ? -nrm : nrm);
        Cs.push_back(i < mesh.Cs.size() ? mesh.Cs[i] : attrCs);
        Os.push_back(i < mesh.Os.size() ? mesh.Os[i] : attrOs);
        if (2 * i + 1 < mesh.st.size()) {
            st.push_back(mesh.st[2 * i]);
            st.push_back(mesh.st[2 * i + 1]);
        } else {
            st.push_back(0);
            st.push_back(0);
        }
    }
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        int a = mesh.triangles[t] + base, b = mesh.triangles[t + 1] + base, c = mesh.triangles[t + 2] + base;
        DlVec3 ng = dlCross(P[b] - P[a], P[c] - P[a]);
        if (dlDot(ng, ng) <= 0)
            continue; // degenerate
        ng = dlNormalize(ng);
        if (mesh.facing == DlMesh::ByNormals) {
            // Outside is where the analytic normals (already flipped) point.
            if (dlDot(ng, N[a] + N[b] + N[c]) < 0)
                ng = -ng;
        } else if (mesh.facing == DlMesh::Thin) {
            if (dlDot(ng, P[a]) > 0)
                ng = -ng; // thin primitives always face the camera
        } else if (flip != mirrored) {
            ng = -ng;
        }
        triangles.push_back(a);
        triangles.push_back(b);
        triangles.push_back(c);
        Ng.push_back(ng);
        triangleMaterial.push_back(material);
    }
}

void DlScene::buildAccelerator()
{
    m_bvh.build(P, triangles);
}

DlSample DlScene::traceCamera(const DlRay& cameraRay) const
{
    DlSample result;
    DlRay ray = cameraRay;
    float transmission = 1;
    for (int layer = 0; layer < dlscene::kMaxTransparentLayers; ++layer) {
        DlHit hit;
        if (!m_bvh.intersect(ray, hit, &dlscene::acceptCameraHit, this))
            break;
        if (layer == 0)
            result.depth = (ray.origin + ray.direction * hit.t).z;
        const DlMaterial& m = materials[triangleMaterial[hit.triangle]];
        if (m.matte) {
            // Matte objects hide what lies behind them and show nothing.
            return result;
        }
        DlVec3 Oi;
        const DlVec3 Ci = shadeHit(ray, hit, 0, Oi);
        const float alpha = std::clamp((Oi.x + Oi.y + Oi.z) / 3.0f, 0.0f, 1.0f);
        result.color += Ci * transmission;
        result.alpha += alpha * transmission;
        transmission *= 1 - alpha;
        if (transmission < 0.004f)
            break;
        ray.tMin = hit.t * 1.0001f + 1e-5f;
    }
    return result;
}

DlVec3 DlScene::shadeHit(const DlRay& ray, const DlHit& hit, int depth, DlVec3& Oi) const
{
    const int tri = hit.triangle;
    const int a = triangles[3 * tri], b = triangles[3 * tri + 1], c = triangles[3 * tri + 2];
    const float w = 1 - hit.u - hit.v;
    DlShadingPoint sp;
    sp.depth = depth;
    sp.P = ray.origin + ray.direction * hit.t;
    sp.I = dlNormalize(ray.direction);
    sp.Ng = Ng[tri];
    const DlVec3 interpolatedN = N[a] * w + N[b] * hit.u + N[c] * hit.v;
    sp.N = dlDot(interpolatedN, interpolatedN) > 1e-12f ? dlNormalize(interpolatedN) : sp.Ng;
    if (dlDot(sp.Ng, sp.I) > 0) {
        sp.Ng = -sp.Ng;
    }
    if (dlDot(sp.N, sp.I) > 0)
        sp.N = -sp.N;
    sp.s = st[2 * a] * w + st[2 * b] * hit.u + st[2 * c] * hit.v;
    sp.t = st[2 * a + 1] * w + st[2 * b + 1] * hit.u + st[2 * c + 1] * hit.v;
    sp.Cs = Cs[a] * w + Cs[b] * hit.u + Cs[c] * hit.v;
    sp.Os = Os[a] * w + Os[b] * hit.u + Os[c] * hit.v;
    sp.material = triangleMaterial[tri];
    return materials[sp.material].surface->shade(sp, *this, Oi);
}

void DlScene::illuminance(const DlShadingPoint& sp, const std::function<void(const DlLightSample&)>& fn) const
{
    if (sp.material < 0)
        return;
    const DlVec3 origin = sp.P + sp.Ng * dlscene::offsetScale(sp.P);
    for (int index : materials[sp.material].lights) {
        const DlLight& light = *lights[index];
        DlLightSample s;
        float distance = 0;
        if (!light.illuminate(sp.P, s.L, distance, s.Cl))
            continue;
        if (light.kind() == DlLight::Ambient) {
            s.ambient = true;
            fn(s);
            continue;
        }
        if (dlDot(s.L, sp.N) <= 0)
            continue; // facing away: no light to shadow
        if (light.rayTracedShadows()) {
            DlRay shadowRay;
            shadowRay.origin = origin;
            shadowRay.direction = s.L;
            shadowRay.tMax = std::isinf(distance) ? 1e30f : distance * 0.9999f;
            if (m_bvh.occluded(shadowRay))
                continue;
        } else if (const DlShadowMap* map = light.shadowMap()) {
            const float visible = map->visibility(cameraToWorld.point(sp.P));
            if (visible <= 0)
                continue;
            s.Cl *= visible;
        }
        fn(s);
    }
}

DlVec3 DlScene::trace(const DlShadingPoint& sp, const DlVec3& direction) const
{
    if (sp.depth >= maxDepth)
        return {};
    DlRay ray;
    ray.origin = sp.P + sp.Ng * dlscene::offsetScale(sp.P);
    ray.direction = direction;
    DlHit hit;
    if (!m_bvh.intersect(ray, hit))
        return {};
    DlVec3 Oi;
    return shadeHit(ray, hit, sp.depth + 1, Oi);
}

std::string DlScene::resolveTexture(const std::string& name) const
{
    if (QFileInfo(QString::fromStdString(name)).isAbsolute())
        return name;
    for (const std::string& dir : texturePath) {
        const std::string candidate = dir + "/" + name;
        if (QFileInfo::exists(QString::fromStdString(candidate)))
            return candidate;
    }
    return name;
}

DlVec3 DlScene::texture(const std::string& name, float s, float t) const
{
    const auto image = DlTextureCache::get(resolveTexture(name));
    return image ? DlTextureCache::lookup(*image, s, t) : DlVec3(1, 1, 1);
}
