/*
 * Checks from the environment alone whether a window could be shown, before the toolkit starts. A
 * platform forced through QT_QPA_PLATFORM to anything but xcb or wayland is not checked. Otherwise
 * Wayland is tried first, and counts when its socket path exists. A local X display counts when
 * its Unix socket accepts a connection under either its file-system or its abstract name, and a
 * remote X display is passed through unchecked.
 */
#include "display_check.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool canConnect(const std::string& path, bool abstract) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // For an abstract name the first byte of sun_path stays zero from the value-initialisation,
    // and the name follows it.
    const std::size_t offset = abstract ? 1 : 0;
    if (path.size() + offset >= sizeof(address.sun_path)) {
        close(fd);
        return false;
    }
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    // The length counts no terminating zero, since an abstract name is matched by exactly this
    // many bytes.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
    const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), length) == 0;
    close(fd);
    return ok;
}

// A local X display (":1", "unix:1.0") answers on its socket; a remote one is left to Qt.
bool x11Reachable(const std::string& display) {
    std::string rest = display;
    if (rest.rfind("unix:", 0) == 0) rest = rest.substr(4);
    if (rest.empty() || rest[0] != ':') return true;
    // From ":1.0" this keeps "1", so the socket tried is /tmp/.X11-unix/X1.
    const std::string number = rest.substr(1, rest.find('.') == std::string::npos ? std::string::npos : rest.find('.') - 1);
    const std::string path = "/tmp/.X11-unix/X" + number;
    return canConnect(path, false) || canConnect(path, true);
}

bool waylandReachable(const std::string& display) {
    const std::string path = display[0] == '/' ? display : env("XDG_RUNTIME_DIR") + "/" + display;
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

}  // namespace

std::string missingDisplay() {
    const std::string platform = env("QT_QPA_PLATFORM");
    if (!platform.empty() && platform.rfind("xcb", 0) != 0 && platform.rfind("wayland", 0) != 0) return "";
    const std::string x11 = env("DISPLAY");
    const std::string wayland = env("WAYLAND_DISPLAY");
    if (!wayland.empty() && waylandReachable(wayland)) return "";
    if (!x11.empty() && x11Reachable(x11)) return "";
    if (x11.empty() && wayland.empty())
        return "Вельтрон: графический дисплей не найден (DISPLAY не задан); "
               "на машине без экрана запускайте программу через xvfb-run.";
    return "Вельтрон: не удалось подключиться к дисплею " + (x11.empty() ? wayland : x11) +
           "; на машине без экрана запускайте программу через xvfb-run.";
}
