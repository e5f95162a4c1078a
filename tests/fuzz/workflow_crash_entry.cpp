// Feeds arbitrary bytes to the crash-location store as the file the previous process left: the
// input replaces everything after the file's magic (the order counter and the slots), so that
// the slots themselves are read. Opening must never crash, and the entry must be JSON text that
// the crash dialog reads back: null, or a location that writes the same text again.
#include "workflow/analysis/MappedCrashLocationStore.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr off_t magicBytes = 8;

// A temporary folder for the entry file, removed with the process.
struct EntryFile {
    EntryFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-crash-XXXXXX");
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        folder = pattern;
        path = folder + "/crash-location";
    }
    ~EntryFile() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::string folder;
    std::string path;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const EntryFile file;
    std::filesystem::remove(file.path);
    // A well-formed entry first (the first update writes the magic), then the input over it.
    pelidor::MappedCrashLocationStore::open(file.path)->setLocation(0, ordalis::Location("A", 1));
    const int descriptor = ::open(file.path.c_str(), O_WRONLY);
    struct stat status {};
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0)
        std::abort();
    const size_t room = static_cast<size_t>(status.st_size - magicBytes);
    if (::pwrite(descriptor, data, size < room ? size : room, magicBytes) < 0)
        std::abort();
    ::close(descriptor);

    const auto store = pelidor::MappedCrashLocationStore::open(file.path);
    if (!store)
        std::abort();
    const std::string text =
        pelidor::MappedCrashLocationStore::entryText(store->previousLocation());
    const auto read = ordalis::Location::fromJsonText(text);
    if (!store->previousLocation()) {
        if (text != "null")
            std::abort();
    } else if (!read.ok() || pelidor::MappedCrashLocationStore::entryText(read.value()) != text) {
        std::abort();
    }
    (void)store->locations();
    (void)store->currentLocation();
    return 0;
}
