/*
 * Plays a raw HTTP client over one blocking IPv4 socket to 127.0.0.1. The constructor connects,
 * Send writes whatever bytes the test chooses, and ReadAnswer gathers the reply until its declared
 * length is in.
 */
#include "support/LoopbackClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace lp::testing {

LoopbackClient::LoopbackClient(int port) {
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A failed socket or connect doesn't throw; it only leaves connected_ false, which makes Send
    // return false.
    connected_ = fd_ >= 0 && connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

LoopbackClient::~LoopbackClient() {
    if (fd_ >= 0) close(fd_);
}

bool LoopbackClient::Send(const std::string& bytes) {
    // MSG_NOSIGNAL turns a write to a closed peer into a false result instead of a SIGPIPE that
    // would end the test program.
    return connected_ &&
           send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

std::string LoopbackClient::ReadAnswer() {
    std::string text;
    timeval wait{5, 0};
    // The limit holds for each recv, so every chunk that arrives starts a new 5 s.
    setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    char buffer[4096];
    while (true) {
        const auto headerEnd = text.find("\r\n\r\n");
        if (headerEnd != std::string::npos) {
            const auto at = text.find("Content-Length: ");
            const std::size_t length =
                at == std::string::npos ? 0 : std::strtoul(text.c_str() + at + 16, nullptr, 10);
            // With the blank line found at 60 and a length of 5, the answer is whole at 69 bytes.
            if (text.size() >= headerEnd + 4 + length) return text;
        }
        const ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
        if (n <= 0) return text;
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

std::string LoopbackClient::FormRequest(const std::string& body) {
    return "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
           "Content-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

}  // namespace lp::testing
