// One uniform of a shader: its GLSL name and type, and the value list the game writes (empty reads 0).
#pragma once

#include <string>
#include <vector>

namespace openfl::display {

class ShaderParameter {
public:
    ShaderParameter(std::string name, std::string glslType, int components, bool integer, int arrayLength)
        : name_(std::move(name)),
          type_(std::move(glslType)),
          components_(components),
          integer_(integer),
          arrayLength_(arrayLength) {}

    // One element per component (times the array length); missing elements read 0 in the program.
    std::vector<double> value;

    const std::string& name() const { return name_; }
    const std::string& type() const { return type_; }
    int components() const { return components_; }
    bool isInteger() const { return integer_; }
    int arrayLength() const { return arrayLength_; }

private:
    std::string name_;
    std::string type_;
    int components_;
    bool integer_;
    int arrayLength_;
};

}  // namespace openfl::display
