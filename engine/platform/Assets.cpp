/*
 * Turns asset names into paths under one content folder and reads them through SDL. The folder is
 * shared state: setRoot() fills it, or the first root() call searches the candidates and keeps the
 * result, so setPackageName() must come before that call to affect the search. path() joins
 * without checking the name; exists() and readAll() test it with isSafeName() before they open
 * anything.
 */
#include "engine/platform/Assets.h"
#include "engine/platform/DebugLog.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

namespace eng {

namespace {

std::string& rootFolder() {
    static std::string root;
    return root;
}

std::string& package() {
    static std::string name;
    return name;
}

}  // namespace

void Assets::setRoot(const std::string& folder) {
    // An empty folder becomes "./" because root() takes an empty stored string to mean not yet
    // searched.
    std::string root = folder.empty() ? "./" : folder;
    if (root.back() != '/') root.push_back('/');
    rootFolder() = std::move(root);
}

void Assets::setPackageName(const std::string& name) {
    package() = name;
}

const std::string& Assets::packageName() {
    return package();
}

std::vector<std::string> Assets::candidateRoots(const std::string& base) {
    // Beside the executable (the build folder, a portable archive), then the install prefix's
    // data folder (bin/<package> finds ../share/<package>/).
    std::vector<std::string> roots = {base + "content/"};
    // With base "/usr/bin/" and package "foo" this adds "/usr/bin/../share/foo/".
    if (!package().empty()) roots.push_back(base + "../share/" + package() + "/");
    return roots;
}

const std::string& Assets::root() {
    std::string& root = rootFolder();
    if (root.empty()) {
        char* base = SDL_GetBasePath();
        if (base) {
            const std::vector<std::string> candidates = candidateRoots(base);
            // The candidates hold their own copies of the base path, so SDL's buffer can go now.
            SDL_free(base);
            for (const std::string& c : candidates) {
                // With an error code, a folder that cannot be examined counts as absent instead of
                // throwing.
                std::error_code ec;
                if (std::filesystem::is_directory(c, ec)) {
                    root = c;
                    break;
                }
            }
            if (root.empty()) {
                // Storing a fallback keeps later calls from searching and logging again.
                root = candidates.front();
                std::string looked;
                for (const std::string& c : candidates)
                    looked += (looked.empty() ? "" : ", ") + c;
                DebugLog::errorf("Assets: no content folder found; looked in %s", looked.c_str());
            }
        } else {
            // No base path (Android): relative names resolve inside the package's assets.
            root = "content/";
        }
    }
    return root;
}

std::string Assets::path(std::string_view name) {
    return root() + std::string(name);
}

bool Assets::isSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    if (name.find('\0') != std::string_view::npos || name.find('\\') != std::string_view::npos)
        return false;
    size_t start = 0;
    // Checks whole components: "a/../b" is refused at its second one, while "a..b" is a single
    // component and passes. The <= allows a last, empty component after a trailing '/'.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

bool Assets::exists(std::string_view name) {
    if (!isSafeName(name)) return false;
    SDL_RWops* rw = SDL_RWFromFile(path(name).c_str(), "rb");
    if (!rw) return false;
    SDL_RWclose(rw);
    return true;
}

std::optional<std::vector<uint8_t>> Assets::readAll(std::string_view name) {
    std::string full = path(name);
    if (!isSafeName(name)) {
        // A string_view need not end in a null character, so its length is passed along.
        DebugLog::errorf(
            "Assets: refused asset name '%.*s' (it must stay inside the content folder)",
            static_cast<int>(name.size()), name.data());
        return std::nullopt;
    }
    SDL_RWops* rw = SDL_RWFromFile(full.c_str(), "rb");
    if (!rw) {
        DebugLog::errorf("Assets: missing asset '%.*s' (looked for %s)",
                         static_cast<int>(name.size()), name.data(), full.c_str());
        return std::nullopt;
    }
    std::vector<uint8_t> data;
    Sint64 size = SDL_RWsize(rw);
    // The size is only a hint for reserving. SDL reports a negative one when it is unknown; the
    // loop then still reads to the end, and the short-read test is skipped.
    if (size > 0) data.reserve(static_cast<size_t>(size));
    uint8_t buffer[16384];
    for (;;) {
        size_t n = SDL_RWread(rw, buffer, 1, sizeof buffer);
        if (n == 0) break;
        data.insert(data.end(), buffer, buffer + n);
    }
    // SDL_RWread cannot tell a read error from the end; a short result against the known size
    // is the error.
    bool shortRead = size >= 0 && data.size() != static_cast<size_t>(size);
    SDL_RWclose(rw);
    if (shortRead) {
        DebugLog::errorf("Assets: could not read all of '%s' (%zu of %lld bytes)", full.c_str(),
                         data.size(), static_cast<long long>(size));
        return std::nullopt;
    }
    return data;
}

}  // namespace eng
