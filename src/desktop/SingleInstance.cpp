#include "desktop/SingleInstance.h"

#include <cerrno>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "base/Log.h"

namespace zx::desktop {

namespace fs = std::filesystem;

// An abstract socket: it vanishes with its process, so a crash leaves nothing to clean up.
static sockaddr_un AddressFor(const fs::path& dataFolder, socklen_t& length) {
    std::error_code ec;
    fs::path canonical = fs::weakly_canonical(dataFolder, ec);
    size_t hash = std::hash<std::string>{}((ec ? dataFolder : canonical).string());
    std::string name = "zumbrix-" + std::to_string(::getuid()) + "-" + std::to_string(hash);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.data(), std::min(name.size(), sizeof address.sun_path - 2));
    length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + std::min(name.size(), sizeof address.sun_path - 2));
    return address;
}

static bool HandOver(const sockaddr_un& address, socklen_t length, const std::optional<fs::path>& file) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    if (ok && file) {
        std::error_code ec;
        // Ended by a NUL, the one byte that no path holds.
        std::string message = fs::absolute(*file, ec).string();
        message += '\0';
        for (size_t done = 0; ok && done < message.size();) {
            ssize_t n = ::send(fd, message.data() + done, message.size() - done, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR) continue;
            ok = n > 0;
            done += n > 0 ? size_t(n) : 0;
        }
    }
    ::close(fd);
    return ok;
}

std::optional<SingleInstance> SingleInstance::Claim(const fs::path& dataFolder, const std::optional<fs::path>& file) {
    socklen_t length = 0;
    sockaddr_un address = AddressFor(dataFolder, length);
    for (int attempt = 0; attempt < 2; attempt++) {
        int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) break;
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 && ::listen(fd, 8) == 0)
            return SingleInstance(fd);
        ::close(fd);
        if (HandOver(address, length, file)) return std::nullopt;
        // The owner went away between our bind and connect: try once more to take its place.
    }
    LogWarning("Cannot tell whether another Zumbrix runs on this world folder; going on");
    return SingleInstance(-1);
}

SingleInstance::SingleInstance(SingleInstance&& o) noexcept : listener_(o.listener_) {
    o.listener_ = -1;
}

SingleInstance& SingleInstance::operator=(SingleInstance&& o) noexcept {
    std::swap(listener_, o.listener_);
    return *this;
}

SingleInstance::~SingleInstance() {
    if (listener_ >= 0) ::close(listener_);
}

std::vector<fs::path> SingleInstance::Poll() {
    std::vector<fs::path> files;
    if (listener_ < 0) return files;
    for (;;) {
        int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) break;
        // Any user can reach an abstract socket: take files only from our own.
        ucred peer{};
        socklen_t peerLength = sizeof peer;
        if (::getsockopt(client, SOL_SOCKET, SO_PEERCRED, &peer, &peerLength) != 0 || peer.uid != ::getuid()) {
            LogWarning("Ignoring a file handed over by another user");
            ::close(client);
            continue;
        }
        // A later start writes one path and closes; give it a moment, but never hang on it.
        std::string text;
        char buffer[4096];
        for (;;) {
            pollfd p{client, POLLIN, 0};
            if (::poll(&p, 1, 200) <= 0) break;
            ssize_t n = ::read(client, buffer, sizeof buffer);
            if (n <= 0) break;
            text.append(buffer, size_t(n));
            if (text.size() > 65536) break;
        }
        ::close(client);
        size_t end = text.find('\0');
        if (end != std::string::npos && end > 0) files.emplace_back(text.substr(0, end));
    }
    return files;
}

}  // namespace zx::desktop
