#pragma once
// TrueType fonts opened once per file and pixel size.
#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Fonts {
  public:
    // Debian's DejaVu Sans, used when the project names no font.
    static constexpr const char* fallbackPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    std::string defaultPath = fallbackPath;
    // The font at path (or the default for an empty path) at a pixel size; null after logging why.
    TTF_Font* get(const std::string& path, int pixelSize);

  private:
    std::map<std::pair<std::string, int>, TTF_Font*> open_;
    std::map<std::string, bool> reported_;
};

} // namespace engine
