#pragma once

#include "common/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace ordalis {

/// Points TMPDIR at a folder for the life of the object and restores it afterwards. Without an
/// argument the folder is a fresh, empty one that is removed again.
class TemporaryDirectoryOverride {
public:
    TemporaryDirectoryOverride() {
        m_owned.emplace();
        m_path = m_owned->path();
        set();
    }
    explicit TemporaryDirectoryOverride(std::filesystem::path path)
        : m_path(std::move(path)) {
        set();
    }
    TemporaryDirectoryOverride(const TemporaryDirectoryOverride&) = delete;
    TemporaryDirectoryOverride& operator=(const TemporaryDirectoryOverride&) = delete;
    ~TemporaryDirectoryOverride() {
        if (m_previous)
            ::setenv("TMPDIR", m_previous->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }

    const std::filesystem::path& path() const { return m_path; }

private:
    void set() {
        if (const char* previous = std::getenv("TMPDIR"))
            m_previous = previous;
        ::setenv("TMPDIR", m_path.c_str(), 1);
    }

    std::filesystem::path m_path;
    std::optional<std::string> m_previous;
    std::optional<pelidor::testing::TemporaryFolder> m_owned;
};

} // namespace ordalis
