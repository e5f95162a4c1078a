/*
 * Overlays a fixed array of slots on a shared file mapping and publishes each slot through its
 * sequence number. A writer zeroes the sequence, fills in the fields and then stores a new number;
 * readers skip slots at zero, and the highest number marks the file started last. The entry found
 * at opening is copied out in the constructor, before the first `setLocation` clears the slots for
 * this process. Reservations live in ordinary memory under a mutex and are not part of the file.
 */
#include "workflow/analysis/MappedCrashLocationStore.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelidor {

namespace {

constexpr char magic[8] = {'P', 'E', 'L', 'C', 'R', 'S', 'H', '1'};
constexpr std::uint32_t hasFilename = 1;
constexpr std::uint32_t hasLine = 2;

// This is the file format as well as the memory format: 8 + 8 + 4 + 4 + 1024 = 1048 bytes a slot.
// A change that keeps the size would make an older file look valid and be misread, unless `magic`
// changes too.
struct Slot {
    std::uint64_t sequence; // 0: empty; else the order in which the slot's file was started
    std::int64_t line;
    std::uint32_t flags;
    std::uint32_t length;
    char filename[MappedCrashLocationStore::maxFilenameBytes];
};

// The size, 16 + 256 * 1048 = 268304 bytes, is compared with the file's size at opening. Page
// alignment of the mapping and the 8-byte offsets give the atomic accesses the alignment they
// need.
struct Layout {
    char magic[8];
    std::uint64_t nextSequence;
    Slot slots[MappedCrashLocationStore::slotCount];
};

// The field stays a plain integer so that the struct can be laid over mapped bytes; all access to
// it goes through this reference.
std::atomic_ref<std::uint64_t> sequenceOf(Slot& slot) {
    return std::atomic_ref(slot.sequence);
}

// Cuts a UTF-8 text to at most `limit` bytes without splitting a character.
std::size_t cutLength(const std::string& text, std::size_t limit) {
    std::size_t length = std::min(text.size(), limit);
    // Steps back while the first byte left out is a continuation byte. For "aé" (3 bytes) and a
    // limit of 2, that byte is the second half of "é", so the length drops to 1. A text that fits
    // is not touched.
    while (length > 0 && length < text.size() &&
           (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    return length;
}

std::optional<ordalis::Location> read(const Slot& slot) {
    // The length may come from a file of an earlier process, so it is checked before it bounds a
    // copy from the array. The name has no terminating zero, which makes the length the only end
    // mark.
    if (slot.length > MappedCrashLocationStore::maxFilenameBytes)
        return std::nullopt;
    ordalis::Location location;
    if (slot.flags & hasFilename)
        location.filename = std::string(slot.filename, slot.length);
    if (slot.flags & hasLine)
        location.line = slot.line;
    return location;
}

} // namespace

// Held behind a pointer so that the header needs neither the layout nor the system types.
// `reserved` grows as slots are reserved and starts out empty in each process.
struct MappedCrashLocationStore::Mapping {
    int descriptor = -1;
    Layout* layout = nullptr;
    std::once_flag fresh;
    bool validAtOpen = false;
    std::mutex reservationMutex;
    std::vector<bool> reserved;
};

std::unique_ptr<MappedCrashLocationStore> MappedCrashLocationStore::open(const std::string& path,
                                                                         std::string* error) {
    auto fail = [&](const char* what) -> std::unique_ptr<MappedCrashLocationStore> {
        if (error)
            *error = std::string(what) + " " + path + ": " + std::strerror(errno);
        return nullptr;
    };
    auto mapping = std::make_unique<Mapping>();
    // A symbolic link as the last path component is refused, a new file is accessible to its owner
    // only, and the descriptor is not passed on to programs started with exec.
    mapping->descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (mapping->descriptor < 0)
        return fail("cannot open");
    struct stat status {};
    if (::fstat(mapping->descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(mapping->descriptor);
        // A successful `fstat` on a directory or device sets no errno, and `close` may change it,
        // so it is set here for `fail` to read.
        errno = EINVAL;
        return fail("not a regular file:");
    }
    // The size is noted before `ftruncate` changes it. Resizing is needed because touching mapped
    // pages beyond the end of a file raises SIGBUS; a new file reads as zeros, which means empty
    // slots.
    mapping->validAtOpen = static_cast<std::size_t>(status.st_size) == sizeof(Layout);
    if (!mapping->validAtOpen && ::ftruncate(mapping->descriptor, sizeof(Layout)) != 0) {
        ::close(mapping->descriptor);
        return fail("cannot size");
    }
    void* memory =
        ::mmap(nullptr, sizeof(Layout), PROT_READ | PROT_WRITE, MAP_SHARED, mapping->descriptor, 0);
    if (memory == MAP_FAILED) {
        ::close(mapping->descriptor);
        return fail("cannot map");
    }
    mapping->layout = static_cast<Layout*>(memory);
    // The magic can only be compared once the file is mapped. Both tests must hold for the old
    // content to count as an entry.
    mapping->validAtOpen =
        mapping->validAtOpen && std::memcmp(mapping->layout->magic, magic, sizeof(magic)) == 0;
    return std::unique_ptr<MappedCrashLocationStore>(
        new MappedCrashLocationStore(std::move(mapping)));
}

MappedCrashLocationStore::MappedCrashLocationStore(std::unique_ptr<Mapping> mapping)
    : m_mapping(std::move(mapping)) {
    // Has to happen before the first update, which wipes what the previous process left.
    if (m_mapping->validAtOpen)
        m_previous = currentLocation();
}

MappedCrashLocationStore::~MappedCrashLocationStore() {
    ::munmap(m_mapping->layout, sizeof(Layout));
    ::close(m_mapping->descriptor);
}

// What the previous process left stays until this one stores its first location.
void MappedCrashLocationStore::startAfresh() {
    // Threads that make their first update together wait here until the slots are cleared, so none
    // of them loses its new entry to the clearing.
    std::call_once(m_mapping->fresh, [this] {
        Layout& layout = *m_mapping->layout;
        for (Slot& slot : layout.slots)
            sequenceOf(slot).store(0, std::memory_order_relaxed);
        std::atomic_ref(layout.nextSequence).store(0, std::memory_order_relaxed);
        // call_once orders these stores before every later update of this process.
        std::memcpy(layout.magic, magic, sizeof(magic));
    });
}

void MappedCrashLocationStore::setLocation(std::size_t slotIndex,
                                           const std::optional<ordalis::Location>& location) {
    if (slotIndex >= slotCount)
        return;
    startAfresh();
    Layout& layout = *m_mapping->layout;
    Slot& slot = layout.slots[slotIndex];
    // Emptied first, so that a reader (or the next launch after a crash) never sees half a slot.
    sequenceOf(slot).store(0, std::memory_order_release);
    if (!location)
        return;
    // The flags tell absent from present values; bytes of an older name or line stay in the slot
    // but are not read without their flag.
    std::uint32_t flags = 0;
    std::uint32_t length = 0;
    if (location->filename) {
        flags |= hasFilename;
        length = static_cast<std::uint32_t>(cutLength(*location->filename, maxFilenameBytes));
        std::memcpy(slot.filename, location->filename->data(), length);
    }
    if (location->line) {
        flags |= hasLine;
        slot.line = *location->line;
    }
    slot.flags = flags;
    slot.length = length;
    // `fetch_add` gives the old value, so the first number is 1 and 0 stays free to mean empty.
    const std::uint64_t sequence =
        std::atomic_ref(layout.nextSequence).fetch_add(1, std::memory_order_relaxed) + 1;
    // Pairs with the acquire loads in `locations` and `currentLocation`: a reader that sees this
    // number also sees the fields written before it.
    sequenceOf(slot).store(sequence, std::memory_order_release);
}

void MappedCrashLocationStore::setLine(std::size_t slotIndex, std::int64_t line) {
    if (slotIndex >= slotCount)
        return;
    // One plain store: the slot keeps its file and its place in the order of starts.
    Slot& slot = m_mapping->layout->slots[slotIndex];
    if (sequenceOf(slot).load(std::memory_order_relaxed) == 0)
        return;
    // The flag is set along with the value because the entry may have been stored without a line.
    std::atomic_ref(slot.line).store(line, std::memory_order_relaxed);
    std::atomic_ref(slot.flags).fetch_or(hasLine, std::memory_order_relaxed);
}

std::size_t MappedCrashLocationStore::reserveSlots(std::size_t count) {
    const std::lock_guard lock(m_mapping->reservationMutex);
    const std::size_t first = firstFreeRun(m_mapping->reserved, count, slotCount);
    // No room gives `slotCount`, an index that the other methods ignore, so a caller can go on
    // without crash locations. A run of 4 from slot 254 would end at 258, past 256, and is
    // refused.
    if (first + count > slotCount)
        return slotCount;
    if (m_mapping->reserved.size() < first + count)
        m_mapping->reserved.resize(first + count);
    std::fill(m_mapping->reserved.begin() + first, m_mapping->reserved.begin() + first + count,
              true);
    return first;
}

void MappedCrashLocationStore::releaseSlots(std::size_t first, std::size_t count) {
    // The locations are emptied before the flags are cleared. The other way round, a new owner
    // could reserve a slot and have its first location wiped here.
    for (std::size_t slot = first; slot < first + count && slot < slotCount; ++slot)
        setLocation(slot, std::nullopt);
    const std::lock_guard lock(m_mapping->reservationMutex);
    for (std::size_t slot = first; slot < first + count && slot < m_mapping->reserved.size();
         ++slot)
        m_mapping->reserved[slot] = false;
}

std::vector<std::optional<ordalis::Location>> MappedCrashLocationStore::locations() const {
    std::vector<std::optional<ordalis::Location>> result;
    for (Slot& slot : m_mapping->layout->slots) {
        if (sequenceOf(slot).load(std::memory_order_acquire) == 0)
            result.emplace_back();
        else
            result.push_back(read(slot));
    }
    // Only empty slots at the end are dropped, so an index in the result is still the slot number:
    // with slots 0 and 2 in use the result has three elements, the middle one empty.
    while (!result.empty() && !result.back())
        result.pop_back();
    return result;
}

std::optional<ordalis::Location> MappedCrashLocationStore::currentLocation() const {
    const Slot* newest = nullptr;
    std::uint64_t newestSequence = 0;
    for (Slot& slot : m_mapping->layout->slots) {
        const std::uint64_t sequence = sequenceOf(slot).load(std::memory_order_acquire);
        // Starting from 0 means that an empty slot can never win. With sequences 5, 0 and 7 the
        // third slot is the entry; once it is emptied, the first one becomes the entry again.
        if (sequence > newestSequence) {
            newest = &slot;
            newestSequence = sequence;
        }
    }
    return newest ? read(*newest) : std::nullopt;
}

std::string MappedCrashLocationStore::entryText(const std::optional<ordalis::Location>& location) {
    if (!location)
        return "null";
    // Invalid UTF-8 in a file name is replaced in the output, where the default handler would
    // throw.
    return location->toJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace pelidor
