#pragma once

#include "workflow/analysis/CrashLocationStore.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace pelidor {

/// The crash-location store of the application: the slots live in a small memory-mapped file
/// (a shared mapping), so an update is a few plain stores with no system call, and what was
/// stored survives a crash of the process. The entry is the location of the file started most
/// recently among those still in analysis. Opening reads what the previous process left and
/// changes nothing; the first update of this process starts the slots afresh. Every operation
/// may be called from any thread; each slot is written by one thread at a time.
class MappedCrashLocationStore final : public CrashLocationStore {
public:
    static constexpr std::size_t slotCount = 256;
    /// A longer file name is cut to this many bytes (at a character boundary).
    static constexpr std::size_t maxFilenameBytes = 1024;

    /// Maps the entry file at `path`, creating it when missing; null with `error` set when it
    /// cannot be made or mapped. A file that is not such an entry (truncated, foreign, huge) is
    /// read as no entry and replaced at the first update.
    static std::unique_ptr<MappedCrashLocationStore> open(const std::string& path,
                                                          std::string* error = nullptr);
    ~MappedCrashLocationStore() override;
    MappedCrashLocationStore(const MappedCrashLocationStore&) = delete;
    MappedCrashLocationStore& operator=(const MappedCrashLocationStore&) = delete;

    /// Slots from `slotCount` on are not kept.
    void setLocation(std::size_t slot, const std::optional<ordalis::Location>& location) override;
    void setLine(std::size_t slot, std::int64_t line) override;
    std::size_t reserveSlots(std::size_t count) override;
    void releaseSlots(std::size_t first, std::size_t count) override;
    std::vector<std::optional<ordalis::Location>> locations() const override;

    /// The entry now: the most recently started location still stored, none when none.
    std::optional<ordalis::Location> currentLocation() const;
    /// The entry the previous process left, as read at `open`.
    const std::optional<ordalis::Location>& previousLocation() const { return m_previous; }

    /// An entry as JSON text: {"filename":"A.swift","line":12} (keys only when set), or null.
    static std::string entryText(const std::optional<ordalis::Location>& location);

private:
    struct Mapping;
    explicit MappedCrashLocationStore(std::unique_ptr<Mapping> mapping);
    void startAfresh();

    std::unique_ptr<Mapping> m_mapping;
    std::optional<ordalis::Location> m_previous;
};

} // namespace pelidor
