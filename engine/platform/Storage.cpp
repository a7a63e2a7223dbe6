/*
 * Locates the application's data folder and reads and writes whole files. The folder is one shared
 * value: setFolder() sets it, useDefaultFolder() clears it, and folder() fills it on demand from
 * SDL with the names given to setApplication(). Writing goes through a temporary file that is
 * synced and then renamed over the target, so a reader finds either the old content or the new.
 * Failures come back as false or an empty optional.
 */
#include "engine/platform/Storage.h"
#include "engine/platform/DebugLog.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace eng {

namespace {

struct StorageState {
    std::string organisation = "eng";
    std::string application = "app";
    std::string folder;  // empty until first resolved
};

StorageState& state() {
    static StorageState s;
    return s;
}

// pathOf() simply appends the name, so a folder must end in a slash: "/data" becomes "/data/", and
// an empty path becomes "./".
std::string withSeparator(std::string path) {
    if (path.empty()) return "./";
    if (path.back() != '/') path.push_back('/');
    return path;
}

// Works on the text alone: "a/b.txt" gives "a", "/b.txt" gives "/" and "b.txt" gives ".", each of
// which syncFolder() can open.
std::string parentFolder(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Writes everything, retrying short writes and interrupted calls.
bool writeFully(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// The rename is only durable once the folder's own entry list reaches the device.
void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Best effort: the file already has its final name, so a folder that cannot be opened does not
    // turn the write into a failure.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

// Has no effect on a folder already resolved or set; the new names count once useDefaultFolder()
// has cleared it.
void Storage::setApplication(std::string organisation, std::string application) {
    state().organisation = std::move(organisation);
    state().application = std::move(application);
}

bool Storage::createFolders(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // create_directories() also returns false when the folder was already there, so success is
    // judged by what is on disk now.
    return std::filesystem::is_directory(path, ec);
}

// A refused path leaves the previous folder in use.
bool Storage::setFolder(const std::string& path) {
    if (path.empty() || !createFolders(path)) {
        DebugLog::errorf("Storage: cannot use '%s' as the data folder (it cannot be created)",
                         path.c_str());
        return false;
    }
    state().folder = withSeparator(path);
    return true;
}

void Storage::useDefaultFolder() {
    state().folder.clear();
}

// Resolved once and then kept. The reference is to the shared string itself, so a later
// setFolder() or useDefaultFolder() changes what the caller sees through it.
const std::string& Storage::folder() {
    StorageState& s = state();
    if (s.folder.empty()) {
        char* pref = SDL_GetPrefPath(s.organisation.c_str(), s.application.c_str());
        if (pref) {
            s.folder = withSeparator(pref);
            SDL_free(pref);
        } else {
            DebugLog::errorf(
                "Storage: the platform gives no data folder (%s); using the current folder",
                SDL_GetError());
            s.folder = "./";
        }
    }
    return s.folder;
}

std::string Storage::pathOf(std::string_view name) {
    return folder() + std::string(name);
}

// stat() follows links, so a link to a regular file counts. A folder, or a path that cannot be
// examined, gives false.
bool Storage::fileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Storage::writeAllBytes(const std::string& path, std::span<const uint8_t> bytes) {
    // The temporary file sits in the same folder so that the rename never crosses devices;
    // its name is unique per process and call so two writers never share one.
    static std::atomic<unsigned> counter{0};
    std::string temp =
        path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        DebugLog::errorf("Storage: cannot write '%s': %s", path.c_str(), std::strerror(errno));
        return false;
    }
    // The content must reach the device before the rename; otherwise a power cut could leave the
    // final name on an incomplete file.
    bool ok = writeFully(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    // close() may change errno, so the reason for a failed write is saved first.
    int savedErrno = errno;
    // close() stands on the left so that it runs even when the write has failed.
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(temp.c_str(), path.c_str()) == 0) {
        syncFolder(parentFolder(path));
        return true;
    }
    // If `ok` is still true here, the rename is what failed and errno holds its reason; it is
    // saved before unlink() can change it.
    if (ok) savedErrno = errno;
    ::unlink(temp.c_str());
    DebugLog::errorf("Storage: cannot write '%s': %s (the previous file, if any, is unchanged)",
                     path.c_str(), std::strerror(savedErrno));
    return false;
}

std::optional<std::vector<uint8_t>> Storage::readAllBytes(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    // Opening a folder for reading can succeed, so the type is checked, and on the open descriptor
    // rather than the path, which could meanwhile name something else.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::vector<uint8_t> data;
    // The size only serves to reserve memory. The loop reads until read() returns 0, so a file
    // that grows meanwhile is not cut at the old size.
    data.reserve(static_cast<size_t>(st.st_size));
    uint8_t buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        data.insert(data.end(), buffer, buffer + n);
    }
    ::close(fd);
    return data;
}

bool Storage::writeAllText(const std::string& path, std::string_view utf8) {
    auto* begin = reinterpret_cast<const uint8_t*>(utf8.data());
    return writeAllBytes(path, std::span<const uint8_t>(begin, utf8.size()));
}

std::optional<std::string> Storage::readAllText(const std::string& path) {
    auto bytes = readAllBytes(path);
    if (!bytes) return std::nullopt;
    // A leading UTF-8 byte order mark is dropped: the five bytes EF BB BF 68 69 come back as "hi".
    // A file shorter than three bytes is returned as it is.
    size_t skip = 0;
    if (bytes->size() >= 3 && (*bytes)[0] == 0xEF && (*bytes)[1] == 0xBB && (*bytes)[2] == 0xBF)
        skip = 3;
    return std::string(reinterpret_cast<const char*>(bytes->data()) + skip, bytes->size() - skip);
}

}  // namespace eng
