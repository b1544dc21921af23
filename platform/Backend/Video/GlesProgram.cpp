/*
 * Compiles a fragment shader, links it with the shared vertex shader and sets its uniforms. The
 * constructor throws with GL's own message if a step fails. Use must come before SetFloat, because
 * GL sets uniforms on the program in use.
 */
#include "platform/Backend/Video/GlesProgram.h"

#include "platform/Core/Exceptions.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <array>

namespace Olvane::Platform
{

namespace
{

// Maps screen positions, with the origin at the bottom left, to GL's range of -1 to 1. On a screen
// 720 wide, toClipSpace.x is 2 / 720, so 0 goes to -1, 360 to 0 and 720 to 1.
constexpr const char* VertexShaderSource = R"(
uniform vec2 toClipSpace;
attribute vec2 vertexPosition;
attribute vec2 vertexUv;
attribute vec4 vertexColor;
attribute float vertexFlash;
varying vec2 uv;
varying vec4 color;
varying float flash;

void main()
{
    uv = vertexUv;
    color = vertexColor;
    flash = vertexFlash;
    gl_Position = vec4(vertexPosition * toClipSpace - 1.0, 0.0, 1.0);
})";

// Serves shaders and programs alike, given the matching log function, and reports the first line
// of the log.
[[noreturn]] void FailOnShader(const std::string& name, GLuint object, decltype(&glGetShaderInfoLog) getLog)
{
    std::array<char, 256> log{};
    getLog(object, log.size(), nullptr, log.data());
    const std::string_view reason = log.data();
    throw FatalException(fmt::format("The shader {} is damaged ({}).", name, reason.substr(0, reason.find('\n'))));
}

void AttachShader(GLuint program, GLenum stage, const char* source, const std::string& name)
{
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled == GL_FALSE)
        FailOnShader(name, shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // GL only marks the shader for deletion here; it lives on while attached to the program.
    glDeleteShader(shader);
}

} // namespace

GlesProgram::GlesProgram(const std::string& name, const std::string& fragmentSource) : _program(glCreateProgram())
{
    AttachShader(_program, GL_VERTEX_SHADER, VertexShaderSource, name);
    AttachShader(_program, GL_FRAGMENT_SHADER, fragmentSource.c_str(), name);
    // Locations take effect at the next link, so they are bound before it.
    glBindAttribLocation(_program, Position, "vertexPosition");
    glBindAttribLocation(_program, Uv, "vertexUv");
    glBindAttribLocation(_program, Tint, "vertexColor");
    glBindAttribLocation(_program, Flash, "vertexFlash");
    glLinkProgram(_program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE)
        FailOnShader(name, _program, glGetProgramInfoLog);
}

void GlesProgram::Use(Vector2 screenSize) const
{
    glUseProgram(_program);
    // A uniform that the shader lacks has location -1, which GL ignores, so _ScreenSize is
    // optional.
    glUniform2f(glGetUniformLocation(_program, "toClipSpace"), 2 / screenSize.x, 2 / screenSize.y);
    glUniform2f(glGetUniformLocation(_program, "_ScreenSize"), screenSize.x, screenSize.y);
}

void GlesProgram::SetFloat(const std::string& parameter, float value) const
{
    glUniform1f(glGetUniformLocation(_program, parameter.c_str()), value);
}

} // namespace Olvane::Platform
