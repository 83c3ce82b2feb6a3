/*
 * Looks shaders up by name in one process-wide registry, builds their GL programs and feeds their
 * uniforms. Find loads the source and builds it if the device is up; otherwise the first Bind
 * does. Build lists the active uniforms once, and Bind then walks that list, with Resolve choosing
 * a value for each and Upload sending it by its GLSL type. The registry also holds the property
 * ids, the global values and the white texture, so they are common to all shaders. Bind must come
 * before SetObjectMatrices, which writes to whichever program is current.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <map>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/render/GraphicsState.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture2D.h"
#include "engine/render/geometry/Palette.h"

namespace engine {
namespace {

constexpr int MaxUniformName = 128;
constexpr int MaterialUnits = GraphicsState::ShadowMapUnit - 1; // the unit below is the uploads' scratch unit

// The transparent comparator std::less<> lets the maps be searched with a string_view without
// building a string. Shaders are held by pointer, so the references that Find returns stay valid
// while the map grows.
struct Registry {
    std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders;
    std::map<std::string, int, std::less<>> propertyIds;
    // Indexed by property id, so it must grow in step with propertyIds and never lose or reorder
    // an entry.
    std::vector<std::string> propertyNames;
    ShaderValues globals;
    std::shared_ptr<Texture2D> white;
    bool registered = false;
};

// Never destroyed: programs and textures must not be deleted after the context is gone at exit.
Registry& GetRegistry() {
    static Registry& registry = *new Registry;
    return registry;
}

// Made on first need, because it takes a live device, and dropped by ReleaseAllPrograms so that
// the next device gets a new one. White leaves a colour unchanged when multiplied by it.
unsigned WhiteTexture() {
    Registry& registry = GetRegistry();
    if (registry.white == nullptr) {
        registry.white = std::make_shared<Texture2D>(1, 1, TextureFormat::RGBA32, false);
        registry.white->SetPixel(0, 0, {255, 255, 255, 255});
    }
    return registry.white->NativeHandle();
}

// Returns a shader object the caller must delete. On failure the object is deleted here, before
// the throw.
GLuint Compile(GLenum stage, const std::string& text, const std::string& name) {
    const GLuint shader = glCreateShader(stage);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one byte is allocated even when the driver reports no log. The message is later
        // taken through c_str(), which stops at the first zero byte and so leaves out the padding.
        std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        glDeleteShader(shader);
        throw ShaderError(fmt::format("{}.glsl: the {} stage does not compile: {}", name,
                                      stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log.c_str()));
    }
    return shader;
}

// Runs at device shutdown. The Shader objects stay in the registry, since callers hold references
// to them, and only their GPU programs go. Untextured twins are entries of the same map, so this
// loop reaches them too.
void ReleaseAllPrograms() {
    for (auto& [name, shader] : GetRegistry().shaders) {
        shader->ReleaseProgram();
    }
    GetRegistry().white.reset();
}

} // namespace

// Sort keys count constructions from 1. Find constructs a twin before its main shader, so the twin
// has the lower key.
Shader::Shader(std::string name, ShaderSource source) : _name(std::move(name)), _source(std::move(source)) {
    static std::uint64_t nextSortKey = 0;
    _sortKey = ++nextSortKey;
    // The first default of a name counts, so that a file can set one before including a body that sets another.
    for (const auto& entry : _source.Defaults()) {
        if (_defaults.Find(PropertyToID(entry.name)) != nullptr) {
            continue;
        }
        _defaults.SetVector(PropertyToID(entry.name), entry.value[0], entry.value[1], entry.value[2], entry.value[3]);
    }
}

Shader::~Shader() = default;

// A shader enters the registry only after loading and building have succeeded. If either throws,
// nothing is kept and the next call reads the file again.
Shader& Shader::Find(std::string_view name) {
    Registry& registry = GetRegistry();
    if (!registry.registered) {
        registry.registered = true;
        RenderDevice::AddShutdownHandler(&ReleaseAllPrograms);
    }
    auto it = registry.shaders.find(name);
    if (it == registry.shaders.end()) {
        ShaderSource source = ShaderSource::Load(RenderDevice::AssetsFolder() / "shaders", name);
        std::unique_ptr<Shader> twin;
        // The twin copies the source, so it has to be made before the source is moved into the
        // main shader below.
        if (source.State().untextured) {
            // Named like its file, for messages; kept under a key no file name can take.
            twin.reset(new Shader(std::string(name), source.WithDefine("UNTEXTURED")));
        }
        std::unique_ptr<Shader> shader(new Shader(std::string(name), std::move(source)));
        // Without a device there is no context to compile in, so the program stays 0 and the first
        // Bind builds it.
        if (RenderDevice::IsInitialized()) {
            shader->Build();
            if (twin != nullptr) {
                twin->Build();
            }
        }
        // The registry owns the twin and the main shader keeps a plain pointer. Moving the
        // unique_ptr doesn't move the object, so the pointer stays good.
        if (twin != nullptr) {
            shader->_untextured = twin.get();
            registry.shaders.emplace(std::string(name) + "/untextured", std::move(twin));
        }
        it = registry.shaders.emplace(std::string(name), std::move(shader)).first;
    }
    return *it->second;
}

// Compiles and links both stages, then records where each uniform lives. Called by Find and again
// by Bind after a device change. It throws before touching any member if compiling or linking
// fails.
void Shader::Build() {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, _source.VertexText(), _name);
    GLuint fragment = 0;
    // The vertex shader already exists here, so a failing fragment stage must delete it before the
    // error goes on.
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, _source.FragmentText(), _name);
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Attribute slots are fixed so that one vertex array serves every program.
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_normal");
    glBindAttribLocation(program, 2, "a_color");
    glBindAttribLocation(program, 3, "a_uv");
    glBindAttribLocation(program, 4, "a_outlineNormal");
    // Attribute locations take effect only at linking, so the bindings above must come first. Once
    // attached, the shader objects can be deleted straight away: GL keeps them until the program
    // itself goes.
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof(log), nullptr, log);
        glDeleteProgram(program);
        throw ShaderError(fmt::format("{}.glsl: the program does not link: {}", _name, log));
    }

    // The generation ties the program to the device that made it; Bind compares it to notice that
    // the device has been replaced.
    _program = program;
    _generation = RenderDevice::Generation();
    _uniforms.clear();
    // A shader may be built in the middle of a pass that draws with another program (a material loaded on first
    // use): that program stays current afterwards.
    const unsigned previous = GraphicsState::CurrentProgram();
    // glUniform1i writes to the current program, so this one must be current while the sampler
    // units are set below.
    GraphicsState::UseProgram(program);
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 0;
    for (GLint i = 0; i < count; ++i) {
        char buffer[MaxUniformName] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(i), sizeof(buffer), nullptr, &size, &type, buffer);
        std::string uniformName(buffer);
        // GL reports an array as "name[0]". The suffix is cut so that the property id matches the
        // plain name, while the location is still asked for with the reported name.
        if (uniformName.ends_with("[0]")) {
            uniformName.resize(uniformName.size() - 3);
        }
        const GLint location = glGetUniformLocation(program, buffer);
        // The two object matrices change with each draw, so they stay out of the uniform list and
        // are set by SetObjectMatrices instead.
        if (uniformName == "_ObjectToWorld") {
            _objectToWorld = location;
            continue;
        }
        if (uniformName == "_NormalMatrix") {
            _normalMatrix = location;
            continue;
        }
        // Ordinary samplers take units 0, 1, 2 and so on in the order GL lists them, while a
        // shadow sampler always gets its reserved unit. When the material units run out, further
        // samplers keep -1 and Upload passes over them.
        int unit = -1;
        if (type == GL_SAMPLER_2D_SHADOW) {
            unit = GraphicsState::ShadowMapUnit;
        } else if (type == GL_SAMPLER_2D && nextUnit < MaterialUnits) {
            unit = nextUnit++;
        }
        // The program remembers which unit a sampler reads, so this is done once per build and
        // later uploads only bind textures.
        if (unit >= 0) {
            glUniform1i(location, unit);
        }
        _uniforms.push_back({PropertyToID(uniformName), location, type, size, unit});
    }
    GraphicsState::UseProgram(previous);
    // A freshly linked program holds none of the earlier values, so the next Bind must upload
    // everything.
    _lastMaterial = _lastBlock = nullptr;
}

void Shader::ReleaseProgram() {
    // A program of an earlier device must not be deleted by its number, which could now belong to
    // an object of the current one.
    if (_program != 0 && RenderDevice::IsCurrent(_generation)) {
        GraphicsState::Invalidate();
        glDeleteProgram(_program);
    }
    _program = 0;
    _lastMaterial = _lastBlock = nullptr;
}

// Uploads all listed uniforms when the material, block or globals differ from the last call, and
// only the textures when they don't.
bool Shader::Bind(const ShaderValues& material, const ShaderValues* block) {
    if (_program == 0 || !RenderDevice::IsCurrent(_generation)) {
        // Cleared first, so that if Build throws, no stale program number remains and the next
        // Bind tries again.
        _program = 0;
        Build();
    }
    GraphicsState::UseProgram(_program);
    const ShaderValues& globals = GetRegistry().globals;
    // Pointers and versions must both match, because an object can be edited in place between
    // draws. The globals are shared, so a new version of them costs each shader one full upload at
    // its next Bind.
    const bool same = _lastMaterial == &material && _lastMaterialVersion == material.Version() && _lastBlock == block &&
                      (block == nullptr || _lastBlockVersion == block->Version()) &&
                      _lastGlobalsVersion == globals.Version();
    if (same) {
        // Textures may have been rebound by other programs; their units are shared.
        for (const Uniform& uniform : _uniforms) {
            // Numbers are stored in the program and are still there, so only samplers need another
            // upload.
            if (uniform.unit >= 0) {
                Upload(uniform, Resolve(uniform.id, material, block));
            }
        }
        return true;
    }
    for (const Uniform& uniform : _uniforms) {
        Upload(uniform, Resolve(uniform.id, material, block));
    }
    _lastMaterial = &material;
    _lastMaterialVersion = material.Version();
    _lastBlock = block;
    _lastBlockVersion = block != nullptr ? block->Version() : 0;
    _lastGlobalsVersion = globals.Version();
    return true;
}

// The first set that has the id wins: block, material, globals, then the defaults from the shader
// file. With 0.5 in the material and 0.8 in the globals, the result is 0.5. Null means nobody has
// it, which Upload treats as zero or white.
const ShaderValue* Shader::Resolve(int id, const ShaderValues& material, const ShaderValues* block) const {
    const ShaderValue* value = block != nullptr ? block->Find(id) : nullptr;
    value = value != nullptr ? value : material.Find(id);
    value = value != nullptr ? value : GetRegistry().globals.Find(id);
    return value != nullptr ? value : _defaults.Find(id);
}

// The GLSL type of the uniform, not the kind of the stored value, decides how the numbers are
// read. The sixteen zeros are enough for the largest case, a mat4.
void Shader::Upload(const Uniform& uniform, const ShaderValue* value) {
    static const std::array<float, 16> zeros{};
    const float* numbers = value != nullptr ? value->numbers.data() : zeros.data();
    if (uniform.type == GL_FLOAT_VEC4 && value != nullptr && value->kind == ShaderValue::Kind::VectorArray) {
        // The smaller of the two lengths is sent. Twelve floats make 3 vectors: a uniform of 2
        // elements takes the first 2, and one of 8 has elements 0 to 2 written.
        const auto count = std::min<std::size_t>(value->array.size() / 4, static_cast<std::size_t>(uniform.count));
        if (count > 0) {
            glUniform4fv(uniform.location, static_cast<GLsizei>(count), value->array.data());
        }
        return;
    }
    switch (uniform.type) {
    case GL_INT:
        // Integers are stored as floats, and the cast drops any fraction, so 2.9 becomes 2.
        glUniform1i(uniform.location, static_cast<GLint>(numbers[0]));
        return;
    case GL_FLOAT:
        glUniform1f(uniform.location, numbers[0]);
        return;
    case GL_FLOAT_VEC2:
        glUniform2fv(uniform.location, 1, numbers);
        return;
    case GL_FLOAT_VEC3:
        glUniform3fv(uniform.location, 1, numbers);
        return;
    case GL_FLOAT_VEC4:
        glUniform4fv(uniform.location, 1, numbers);
        return;
    case GL_FLOAT_MAT4:
        glUniformMatrix4fv(uniform.location, 1, GL_FALSE, numbers);
        return;
    case GL_SAMPLER_2D:
    case GL_SAMPLER_2D_SHADOW: {
        if (uniform.unit < 0) {
            return;
        }
        unsigned handle = value != nullptr && value->texture != nullptr ? value->texture->NativeHandle() : 0;
        // White is used when there is no value, no texture or no GPU handle. A shadow sampler is
        // left out of this and gets handle 0, since it compares depths and a colour texture has
        // none.
        if (handle == 0 && uniform.type == GL_SAMPLER_2D) {
            handle = WhiteTexture();
        }
        GraphicsState::BindTexture(uniform.unit, handle);
        return;
    }
    default:
        return;
    }
}

// Needs this shader to be the current program, so call it after Bind. A location of -1 means that
// the shader doesn't use the matrix.
void Shader::SetObjectMatrices(const float (&objectToWorld)[16], const float (&normalMatrix)[16]) {
    if (_objectToWorld >= 0) {
        glUniformMatrix4fv(_objectToWorld, 1, GL_FALSE, objectToWorld);
    }
    if (_normalMatrix >= 0) {
        glUniformMatrix4fv(_normalMatrix, 1, GL_FALSE, normalMatrix);
    }
}

// Ids are handed out from 0 in order of first use, so the third new name gets 2. An id is also the
// name's index in propertyNames, which is why the size is read before the name is added.
int Shader::PropertyToID(std::string_view name) {
    Registry& registry = GetRegistry();
    auto it = registry.propertyIds.find(name);
    if (it != registry.propertyIds.end()) {
        return it->second;
    }
    const int id = static_cast<int>(registry.propertyNames.size());
    registry.propertyNames.emplace_back(name);
    registry.propertyIds.emplace(std::string(name), id);
    return id;
}

// An unknown id gives an empty string. Copy the result if it must outlast a call that adds a
// property name, since growing the list can move its strings.
const std::string& Shader::IDToProperty(int id) {
    static const std::string none;
    const auto& names = GetRegistry().propertyNames;
    return id >= 0 && static_cast<std::size_t>(id) < names.size() ? names[static_cast<std::size_t>(id)] : none;
}

// Alpha is coverage, not light, so it isn't put through the curve.
Vector4 Shader::LinearColor(const Color& authored) {
    return {Palette::SrgbToLinear(authored.r), Palette::SrgbToLinear(authored.g), Palette::SrgbToLinear(authored.b),
            authored.a};
}

void Shader::SetGlobalFloat(int id, float value) {
    GetRegistry().globals.SetFloat(id, value);
}
void Shader::SetGlobalVector(int id, const Vector4& v) {
    GetRegistry().globals.SetVector(id, v.x, v.y, v.z, v.w);
}
// Beyond 2^24 neighbouring integers can merge: 16777217 is stored as 16777216.
void Shader::SetGlobalInt(int id, int value) {
    GetRegistry().globals.SetFloat(id, static_cast<float>(value));
}
void Shader::SetGlobalVectorArray(int id, std::span<const Vector4> values) {
    // Viewing the vectors as one run of floats, 3 vectors as 12 floats, works only if Vector4 has
    // no padding.
    static_assert(sizeof(Vector4) == 4 * sizeof(float));
    GetRegistry().globals.SetVectorArray(
        id, std::span<const float>(reinterpret_cast<const float*>(values.data()), values.size() * 4));
}
int Shader::GetGlobalInt(int id) {
    const ShaderValue* value = GetRegistry().globals.Find(id);
    return value != nullptr ? static_cast<int>(value->numbers[0]) : 0;
}
// The span looks into the global store and is no copy, so don't keep it across a change of that
// value.
std::span<const float> Shader::GetGlobalVectorArray(int id) {
    const ShaderValue* value = GetRegistry().globals.Find(id);
    if (value == nullptr || value->kind != ShaderValue::Kind::VectorArray) {
        return {};
    }
    return value->array;
}
void Shader::SetGlobalMatrix(int id, const Matrix4x4& value) {
    GetRegistry().globals.SetMatrix(id, value.m);
}
void Shader::SetGlobalTexture(int id, std::shared_ptr<Texture> texture) {
    GetRegistry().globals.SetTexture(id, std::move(texture));
}
// The overloads by name search the id table on each call; code that sets a value often can keep
// the id from PropertyToID.
void Shader::SetGlobalFloat(std::string_view name, float value) {
    SetGlobalFloat(PropertyToID(name), value);
}
void Shader::SetGlobalVector(std::string_view name, const Vector4& value) {
    SetGlobalVector(PropertyToID(name), value);
}
// The colour is converted before it is stored, so GetGlobalVector returns the linear values, not
// the authored ones.
void Shader::SetGlobalColor(std::string_view name, const Color& value) {
    SetGlobalVector(PropertyToID(name), LinearColor(value));
}
void Shader::SetGlobalMatrix(std::string_view name, const Matrix4x4& value) {
    SetGlobalMatrix(PropertyToID(name), value);
}
void Shader::SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    SetGlobalTexture(PropertyToID(name), std::move(texture));
}

// Asking for a name that was never used also gives it an id, but adds no value.
float Shader::GetGlobalFloat(std::string_view name) {
    const ShaderValue* value = GetRegistry().globals.Find(PropertyToID(name));
    return value != nullptr ? value->numbers[0] : 0.0f;
}

Vector4 Shader::GetGlobalVector(std::string_view name) {
    const ShaderValue* value = GetRegistry().globals.Find(PropertyToID(name));
    return value != nullptr ? Vector4(value->numbers[0], value->numbers[1], value->numbers[2], value->numbers[3])
                            : Vector4();
}

// Null means either that the name was never set or that its value holds no texture.
std::shared_ptr<Texture> Shader::GetGlobalTexture(std::string_view name) {
    const ShaderValue* value = GetRegistry().globals.Find(PropertyToID(name));
    return value != nullptr ? value->texture : nullptr;
}

const ShaderValues& Shader::Globals() {
    return GetRegistry().globals;
}

} // namespace engine
