/*
 * Reads a whole regular file into memory up to a byte limit and returns failures as error values.
 * The path is opened first and then examined through its descriptor, so the checks and the read
 * concern the same file even if the path is replaced meanwhile. The size from fstat only sets the
 * first buffer; the limit is enforced again while reading.
 */
#include <ordalis/support/RegularFile.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

namespace ordalis {

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : m_fd(fd) {}
    // A copy would close the same descriptor a second time.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }

private:
    int m_fd;
};

RegularFileError unreadable(std::string reason) {
    return RegularFileError{RegularFileError::Kind::unreadable, std::move(reason)};
}

RegularFileError tooLarge() {
    return RegularFileError{RegularFileError::Kind::tooLarge, {}};
}

} // namespace

Result<std::string, RegularFileError> readRegularFile(const std::filesystem::path& path,
                                                      std::uint64_t maxBytes) {
    try {
        // Opening without blocking lets a FIFO without writer be refused instead of waited for.
        const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        if (file.get() < 0)
            return unreadable(std::strerror(errno));
        struct stat status {};
        if (::fstat(file.get(), &status) != 0)
            return unreadable(std::strerror(errno));
        // A folder can be opened read-only without an error, so it has to be refused here.
        if (S_ISDIR(status.st_mode))
            return unreadable("is a folder");
        if (!S_ISREG(status.st_mode))
            return unreadable("not a regular file");
        // Refuses by the reported size before any buffer is allocated.
        if (std::uint64_t(status.st_size) > maxBytes)
            return tooLarge();
        // One byte more than the size, so that reading to the end needs no second block.
        std::string content(std::size_t(status.st_size) + 1, '\0');
        std::size_t filled = 0;
        // The file may change while it is read: read to its end, never past the limit.
        for (;;) {
            if (filled == content.size()) {
                if (content.size() > maxBytes)
                    return tooLarge();
                // Doubles, but stops at one byte over the limit, which is enough to prove the file
                // too large. With a limit of 10 and a reported size of 4, the buffer grows 5, 10,
                // 11; once all 11 bytes are filled, the check above refuses the file.
                content.resize(std::min<std::uint64_t>(content.size() * 2, maxBytes + 1));
            }
            const ssize_t count =
                ::read(file.get(), content.data() + filled, content.size() - filled);
            // A signal interrupted the read before any data arrived, so filled is unchanged and
            // the same read is repeated.
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0)
                return unreadable(std::strerror(errno));
            if (count == 0)
                break;
            filled += std::size_t(count);
        }
        if (filled > maxBytes)
            return tooLarge();
        content.resize(filled);
        return content;
    } catch (const std::bad_alloc&) {
        return RegularFileError{RegularFileError::Kind::outOfMemory, {}};
    }
}

} // namespace ordalis
