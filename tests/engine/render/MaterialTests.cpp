/*
 * Runs materials and shaders through a real headless device whose assets folder holds just the
 * files these tests write. The fixture writes the shaders, opens a window and starts the device.
 * Tests then add material files and load them by name. Bad input is checked through the text of
 * the error it raises.
 */
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/platform/Window.h"
#include "engine/render/Material.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

// A device over an assets folder of the test's own, with one good and one broken shader.
class MaterialTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's files.
        // Leftovers from an earlier process with the same id are cleared first.
        _folder =
            std::filesystem::temp_directory_path() / ("nookwise-material-assets-" + std::to_string(::getpid()) + "");
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder / "shaders");
        std::filesystem::create_directories(_folder / "materials");
        Write("shaders/flat.glsl",
              "#pragma property _Color 1 1 1 1\nuniform vec4 _Color;\n"
              "#ifdef VERTEX\nin vec3 a_position;\nvoid main() { gl_Position = vec4(a_position, 1.0); }\n"
              "#endif\n#ifdef FRAGMENT\nout vec4 o;\nvoid main() { o = _Color; }\n#endif\n");
        // Just the vertex stage is broken, by an undeclared name, so the error has to name that
        // stage.
        Write("shaders/broken.glsl", "#ifdef VERTEX\nvoid main() { gl_Position = undefinedThing; }\n#endif\n"
                                     "#ifdef FRAGMENT\nout vec4 o;\nvoid main() { o = vec4(1.0); }\n#endif\n");
        _window = Window::Create({.width = 16, .height = 16, .headless = true, .vsync = false});
        RenderDevice::Initialize(*_window, _folder);
    }

    void TearDown() override {
        // The device was started on this window and goes first, while the window still exists.
        RenderDevice::Shutdown();
        _window.reset();
    }

    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything loads it. The subfolder must exist already.
    void Write(const std::string& path, const std::string& text) { std::ofstream(_folder / path) << text; }

    // Returns the error's message, or an empty string if the material loads. Callers pass a new
    // name each time, since Load shares materials by name. Exceptions of other types pass through
    // and fail the test.
    std::string LoadError(const std::string& name, const std::string& text) {
        Write("materials/" + name + ".json", text);
        try {
            Material::Load(name);
        } catch (const Error& error) {
            return error.what();
        }
        return "";
    }

    std::filesystem::path _folder;
    std::unique_ptr<Window> _window;
};

TEST_F(MaterialTest, FileSetsShaderQueueAndValuesAndIsSharedByName) {
    // The comment ahead of the JSON must be accepted. _Gloss and _Offset are not declared by the
    // flat shader, yet their values must be kept and read back.
    Write("materials/tinted.json", R"(// a comment
        {"shader": "flat", "queue": 2450,
         "properties": {"_Color": "#FF000080", "_Gloss": 0.25, "_Offset": [1, 2, 3, 4]}})");
    const auto material = Material::Load("tinted");
    EXPECT_EQ(material->GetShader().Name(), "flat");
    EXPECT_EQ(material->RenderQueue(), 2450);
    // The last two hex digits are alpha: 80 is 128, so 128 / 255.
    EXPECT_EQ(material->GetColor("_Color"), Color(1.0f, 0.0f, 0.0f, 128.0f / 255.0f));
    EXPECT_FLOAT_EQ(material->GetFloat("_Gloss"), 0.25f);
    EXPECT_EQ(material->GetVector("_Offset"), Vector4(1, 2, 3, 4));
    // Compares pointers: a second load gives the same object, not an equal one.
    EXPECT_EQ(Material::Load("tinted"), material);
    // A clone is a material of its own.
    const auto clone = material->Clone();
    clone->SetFloat("_Gloss", 0.5f);
    EXPECT_FLOAT_EQ(material->GetFloat("_Gloss"), 0.25f);
    EXPECT_EQ(clone->GetColor("_Color"), material->GetColor("_Color"));
    // A queue of -1 drops the file's 2450, and the material reports the geometry queue again.
    material->SetRenderQueue(-1);
    EXPECT_EQ(material->RenderQueue(), Material::GeometryQueue);
}

TEST_F(MaterialTest, BadFilesAreErrorsNamingTheFileAndThePlace) {
    EXPECT_EQ(LoadError("a", R"({"shader": "flat", "colour": 1})"), "a.json: colour: unknown field");
    EXPECT_EQ(LoadError("b", R"({"queue": 1})"), "b.json: shader: names the shader as a string");
    // A path that climbs out of the assets folder is refused, and the message quotes it as
    // written.
    EXPECT_EQ(LoadError("c", R"({"shader": "flat", "properties": {"_Tex": "../../etc/passwd.png"}})"),
              "c.json: properties._Tex: \"../../etc/passwd.png\" is not a texture path under assets");
    EXPECT_EQ(LoadError("d", R"({"shader": "flat", "properties": {"_Color": true}})"),
              "d.json: properties._Color: takes a number, a \"#RRGGBB\" colour, four numbers or a texture path");
    // Compares just the start, which names the file and the field, and leaves the rest of the
    // message open.
    EXPECT_NE(LoadError("e", R"({"shader": "missing"})").find("e.json: shader: "), std::string::npos);
    // The text is 11 bytes long and stops after the colon and a space. Bytes count from 1, so the
    // error is at byte 12, just past the end.
    EXPECT_EQ(LoadError("f", R"({"shader": )"), "f.json: byte 12: is not valid JSON");
}

TEST_F(MaterialTest, ShaderThatDoesNotCompileIsAnErrorWithTheDevicesMessage) {
    try {
        Shader::Find("broken");
        FAIL() << "a broken shader was accepted";
    } catch (const ShaderError& error) {
        // What follows this prefix is the driver's own message, which differs between devices.
        EXPECT_NE(std::string(error.what()).find("broken.glsl: the vertex stage does not compile: "), std::string::npos)
            << error.what();
    }
    // One shader's failure must not stop others from loading.
    EXPECT_EQ(Shader::Find("flat").Name(), "flat");
}

TEST_F(MaterialTest, GlobalValuesAreReadBackAndColoursTurnLinear) {
    Shader::SetGlobalFloat("_Wind", 2.5f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Wind"), 2.5f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_NeverSet"), 0.0f);
    Shader::SetGlobalColor("_Tint", {0.5f, 1.0f, 0.0f, 0.5f});
    const Vector4 linear = Shader::GetGlobalVector("_Tint");
    // The sRGB curve takes 0.5 to ((0.5 + 0.055) / 1.055) ^ 2.4, about 0.214. It leaves 1 as it
    // is, and alpha is not converted at all.
    EXPECT_NEAR(linear.x, 0.214f, 1e-3f);
    EXPECT_FLOAT_EQ(linear.y, 1.0f);
    EXPECT_FLOAT_EQ(linear.w, 0.5f);
    EXPECT_EQ(Shader::PropertyToID("_Tint"), Shader::PropertyToID("_Tint"));
    EXPECT_EQ(Shader::IDToProperty(Shader::PropertyToID("_Tint")), "_Tint");
}

} // namespace
} // namespace engine
