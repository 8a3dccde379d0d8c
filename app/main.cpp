#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::puts("usage: umbral [--help]");
            return 0;
        }
        std::fprintf(stderr, "umbral: unknown flag '%s' (see --help)\n", argv[i]);
        return 2;
    }
    return 0;
}
