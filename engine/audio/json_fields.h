#pragma once
// Reads typed fields out of a JSON definition and reports each problem as "file: field: what is wrong".
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonFields {
  public:
    JsonFields(std::string_view file, std::vector<std::string>& errors) : file_(file), errors_(errors) {}

    // True when `j` is an object whose fields are all among `known`; reports it otherwise.
    bool object(const nlohmann::json& j, const std::string& path, const std::vector<std::string_view>& known);
    // A field left out keeps the value `out` already has.
    void number(const nlohmann::json& obj, const std::string& path, std::string_view field, float& out,
                float min, float max);
    void integer(const nlohmann::json& obj, const std::string& path, std::string_view field, long long& out,
                 long long min, long long max);

    void error(const std::string& path, const std::string& what);
    static std::string join(const std::string& path, std::string_view field);
    static std::string index(const std::string& path, std::size_t i) {
        return path + "[" + std::to_string(i) + "]";
    }

  private:
    std::string file_;
    std::vector<std::string>& errors_;
};

} // namespace engine
