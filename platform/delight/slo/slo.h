#pragma once

/* Shader query: reads the description files (".sdl") that shaderdl writes.
 * One shader is open at a time, process-wide; every record returned belongs to
 * the library and stays valid until Slo_EndShader or the next Slo_SetShader. */

#ifdef __cplusplus
extern "C" {
#endif

typedef enum {
    SLO_TYPE_UNKNOWN = 0,
    SLO_TYPE_POINT = 1,
    SLO_TYPE_COLOR = 2,
    SLO_TYPE_SCALAR = 3,
    SLO_TYPE_STRING = 4,
    SLO_TYPE_SURFACE = 5,
    SLO_TYPE_LIGHT = 6,
    SLO_TYPE_DISPLACEMENT = 7,
    SLO_TYPE_VOLUME = 8,
    SLO_TYPE_TRANSFORMATION = 9,
    SLO_TYPE_IMAGER = 10,
    SLO_TYPE_VECTOR = 11,
    SLO_TYPE_NORMAL = 12,
    SLO_TYPE_MATRIX = 13
} SLO_TYPE;

typedef enum {
    SLO_STOR_UNKNOWN = 0,
    SLO_STOR_CONSTANT = 1,
    SLO_STOR_VARIABLE = 2,
    SLO_STOR_TEMPORARY = 3,
    SLO_STOR_PARAMETER = 4,
    SLO_STOR_OUTPUTPARAMETER = 5,
    SLO_STOR_GSTATE = 6
} SLO_STORAGE;

typedef enum { SLO_DETAIL_UNKNOWN = 0, SLO_DETAIL_VARYING = 1, SLO_DETAIL_UNIFORM = 2 } SLO_DETAIL;

/* Shader kinds returned by Slo_GetType. */
enum {
    SLO_KIND_NONE = -1, /* no shader open */
    SLO_KIND_SURFACE = 0,
    SLO_KIND_DISPLACEMENT = 1,
    SLO_KIND_VOLUME = 2,
    SLO_KIND_LIGHT = 3,
    SLO_KIND_IMAGER = 4,
    SLO_KIND_TRANSFORMATION = 8
};

/* One shader parameter, or one element of an array parameter. */
typedef struct slovissymdef {
    const char* name;
    SLO_TYPE type;
    SLO_STORAGE storage;
    SLO_DETAIL detail;
    const char* space;                 /* space of the default value ("rgb", "shader", ...); "" when none */
    int arraylen;                      /* element count of an array parameter; 0 for a single value */
    int nfloats;                       /* count of floats in defaultfloats */
    const float* defaultfloats;        /* 1 per float, 3 per colour/point/vector/normal, 16 per matrix,
                                          element after element; null for strings */
    const char* const* defaultstrings; /* one per element for strings; null otherwise */
} slovissymdef;

/* Colon-separated folders searched for compiled shaders; -1 for a null path, else 0. */
int Slo_SetPath(const char* path);
/* Opens a compiled shader by name (".sdl" optional) or by path; 0 on success. */
int Slo_SetShader(const char* name);
const char* Slo_GetName(void);
/* One of the SLO_KIND_ values. */
int Slo_GetType(void);
/* Parameter count; -1 when no shader is open. */
int Slo_GetNArgs(void);
/* Parameter i counted from 1; null outside 1..Slo_GetNArgs(). */
slovissymdef* Slo_GetArgById(int i);
slovissymdef* Slo_GetArgByName(const char* name);
/* Element i (from 0) of an array parameter of the open shader; null otherwise. */
slovissymdef* Slo_GetArrayArgElement(slovissymdef* arg, int i);
int Slo_GetNAnnotations(void);
/* Key of annotation i counted from 1; null outside 1..Slo_GetNAnnotations(). */
const char* Slo_GetAnnotationKeyById(int i);
const char* Slo_GetAnnotationByKey(const char* key);
void Slo_EndShader(void);

#ifdef __cplusplus
}
#endif
