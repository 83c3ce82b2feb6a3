/*
 * Checks how shader text is turned into a render state, default properties and the sources for
 * both stages. It works on text and files alone and needs no render device. The fixture writes
 * small include files to a temporary folder that Parse then searches, and tests compare whole
 * bodies or whole error messages.
 */
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/render/ShaderSource.h"

namespace engine {
namespace {

class ShaderSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        _folder =
            std::filesystem::temp_directory_path() / ("nookwise-shader-source-" + std::to_string(::getpid()) + "");
        std::filesystem::create_directories(_folder);
        // The nested file includes the common one, so a test can reach the same file by two
        // routes.
        Write("common.glsl", "float Shared() { return 1.0; }\n");
        Write("nested.glsl", "#include \"common.glsl\"\nfloat Nested() { return Shared(); }\n");
    }

    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a parse reads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(_folder / name) << text; }

    // Turns the thrown error into its message so cases can sit in a table. Exceptions of another
    // type pass through and fail the test.
    std::string ErrorOf(const std::string& text) {
        try {
            ShaderSource::Parse(text, "test.glsl", _folder);
        } catch (const ShaderError& error) {
            return error.what();
        }
        return "";
    }

    std::filesystem::path _folder;
};

TEST_F(ShaderSourceTest, PragmasSetTheRenderStateAndLeaveTheText) {
    const auto source =
        ShaderSource::Parse("#pragma cull front\n#pragma blend alpha\n#pragma zwrite off\n"
                            "#pragma shadows off\n#pragma batch on\n#pragma untextured on\n#pragma queue 3100\n"
                            "#pragma property _Color 1 0.5 0 1\nvoid main() {}\n",
                            "test.glsl", _folder);
    EXPECT_EQ(source.State().cull, RenderState::Cull::Front);
    EXPECT_EQ(source.State().blend, RenderState::Blend::Alpha);
    EXPECT_FALSE(source.State().depthWrite);
    EXPECT_TRUE(source.State().depthTest);
    EXPECT_FALSE(source.State().castsShadows);
    EXPECT_TRUE(source.State().batch);
    EXPECT_TRUE(source.State().untextured);
    EXPECT_EQ(source.State().queue, 3100);
    ASSERT_EQ(source.Defaults().size(), 1u);
    EXPECT_EQ(source.Defaults()[0].name, "_Color");
    EXPECT_EQ(source.Defaults()[0].value, (std::array<float, 4>{1, 0.5f, 0, 1}));
    EXPECT_EQ(source.Body(), "void main() {}\n");
    // GLSL accepts #version only ahead of all other code, so the defines have to come after it.
    EXPECT_TRUE(source.VertexText().starts_with("#version 300 es\n"));
    EXPECT_NE(source.VertexText().find("#define VERTEX"), std::string::npos);
    EXPECT_NE(source.FragmentText().find("#define FRAGMENT"), std::string::npos);
    EXPECT_EQ(source.FragmentText().find("UNTEXTURED"), std::string::npos);
    const auto twin = source.WithDefine("UNTEXTURED");
    EXPECT_NE(twin.VertexText().find("#define UNTEXTURED 1\n"), std::string::npos);
    EXPECT_NE(twin.FragmentText().find("#define UNTEXTURED 1\n"), std::string::npos);
    EXPECT_EQ(twin.Body(), source.Body());
}

TEST_F(ShaderSourceTest, IncludesPasteEachFileOnce) {
    const auto source =
        ShaderSource::Parse("#include \"common.glsl\"\n#include \"nested.glsl\"\n", "test.glsl", _folder);
    // The common file is pasted by the first line, so the include inside the nested one adds
    // nothing. A second copy would define Shared twice, which GLSL rejects.
    EXPECT_EQ(source.Body(), "float Shared() { return 1.0; }\nfloat Nested() { return Shared(); }\n");
}

TEST_F(ShaderSourceTest, BadLinesNameTheFileAndLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"\n#include \"missing.glsl\"\n", "test.glsl:2: included file \"missing.glsl\" not found"},
        {"#include \"../secret\"\n", "test.glsl:1: \"../secret\" is not a plain file name"},
        {"#include common.glsl\n", "test.glsl:1: #include takes a file name in double quotes"},
        {"#pragma cull sideways\n", "test.glsl:1: #pragma cull takes back, front or off"},
        {"#pragma queue soon\n", "test.glsl:1: #pragma queue takes a whole number"},
        {"#pragma property _Color red\n", "test.glsl:1: #pragma property takes a name and one to four numbers"},
        {"#pragma sparkle on\n", "test.glsl:1: unknown #pragma sparkle"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorOf(c.text), c.message) << c.text;
    }
}

TEST_F(ShaderSourceTest, SelfIncludeStopsAtTheFirstRepeat) {
    Write("loop.glsl", "#include \"loop.glsl\"\nfloat Loop;\n");
    // The file must count as included before its own lines are read. Its inner include then adds
    // nothing, and the recursion ends with one copy of the text.
    EXPECT_EQ(ShaderSource::Parse("#include \"loop.glsl\"\n", "test.glsl", _folder).Body(), "float Loop;\n");
    // Load, too, refuses a name that leads out of the folder, with the same error type as a bad
    // line.
    EXPECT_THROW(ShaderSource::Load(_folder, "../loop"), ShaderError);
}

} // namespace
} // namespace engine
