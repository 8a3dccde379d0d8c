#include "app/app.h"

#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = app::parseOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "%s\n", parsed.error.c_str());
        return 2;
    }
    // On the heap: in a browser main() returns while the game goes on, one frame per callback.
    auto game = std::make_unique<app::App>(std::move(*parsed.options));
    return game->run();
}
