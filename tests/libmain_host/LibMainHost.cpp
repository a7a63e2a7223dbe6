// Loads the game's libmain.so the way SDL's Android activity does (dlopen, then SDL_main with
// the command line) and gives back what SDL_main returned. Used by the tests to prove that the
// library links and plays on its own.

#include <dlfcn.h>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: zv_libmain_host LIBRARY [ARGUMENTS...]\n");
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "zv_libmain_host: %s\n", dlerror());
        return 3;
    }
    using Entry = int (*)(int, char**);
    auto entry = reinterpret_cast<Entry>(dlsym(library, "SDL_main"));
    if (!entry) {
        std::fprintf(stderr, "zv_libmain_host: the library has no SDL_main: %s\n", dlerror());
        return 3;
    }
    // The activity passes the program name first, then the arguments.
    std::vector<char*> args = {argv[1]};
    for (int i = 2; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    const int status = entry(static_cast<int>(args.size()) - 1, args.data());
    // The library stays loaded until the process ends, as on the phone.
    return status;
}
