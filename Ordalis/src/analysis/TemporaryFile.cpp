/*
 * Puts text held in memory into a new file in the system's temporary directory and hands back its
 * path. temporaryFile takes a random name from newTemporaryFileURL, then writeAtomically fills a
 * side file and renames it to that name, so the final path does not show half-written contents.
 * The caller has to remove the file.
 */
#include <ordalis/analysis/TemporaryFile.h>

#include <ordalis/support/SecureRandom.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace ordalis {

namespace {

std::string newUuidString() {
    std::array<std::uint8_t, 16> bytes{};
    // Two 64-bit draws fill the 16 bytes, the low byte of each first.
    for (std::size_t i = 0; i < bytes.size(); i += 8) {
        const std::uint64_t word = secureRandomBits();
        for (std::size_t k = 0; k < 8; ++k)
            bytes[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Dashes before bytes 4, 6, 8 and 10 give groups of 8-4-4-4-12 digits, 36 characters in
        // all.
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text.push_back('-');
        text.push_back(digits[bytes[i] >> 4]);
        text.push_back(digits[bytes[i] & 0x0F]);
    }
    return text;
}

// A write may take fewer bytes than offered, so the loop goes on with the rest. Empty contents
// succeed without a write.
bool writeAll(int descriptor, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(descriptor, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// mkstemp creates the side file with mode 0600 and O_EXCL, so nobody else can have opened it
// and a planted symlink is never followed.
bool writeAtomically(const std::filesystem::path& target, std::string_view contents) {
    // The side file sits beside the target because rename cannot cross file systems. mkstemp
    // replaces the X characters in place, so `side` then holds the real name.
    std::string side = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX"));
    const int descriptor = ::mkstemp(side.data());
    if (descriptor < 0)
        return false;
    const bool written = writeAll(descriptor, contents);
    // Closes even after a failed write, to release the descriptor; close itself can report a write
    // error.
    const bool closed = ::close(descriptor) == 0;
    if (written && closed && std::rename(side.c_str(), target.c_str()) == 0)
        return true;
    ::unlink(side.c_str());
    return false;
}

} // namespace

std::optional<std::filesystem::path> newTemporaryFileURL() {
    std::error_code error;
    const std::filesystem::path directory = std::filesystem::temp_directory_path(error);
    if (error || directory.empty())
        return std::nullopt;
    // Nothing is created yet; this is only a path.
    return directory / newUuidString();
}

Result<std::filesystem::path, TemporaryFileErrors> temporaryFile(std::string_view contents) {
    const auto url = newTemporaryFileURL();
    if (!url)
        return TemporaryFileErrors::creationFailed;
    if (!writeAtomically(*url, contents))
        return TemporaryFileErrors::writingFailed;
    return *url;
}

} // namespace ordalis
