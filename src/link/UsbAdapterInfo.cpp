// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/UsbAdapterInfo.h"

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

namespace {
// A missing file leaves line empty, so an attribute the device lacks comes back as "".
std::string Attribute(const std::string& folder, const char* name) {
    std::ifstream file(folder + "/" + name);
    std::string line;
    std::getline(file, line);
    const size_t first = line.find_first_not_of(" \t");
    const size_t last = line.find_last_not_of(" \t\r\n");
    return first == std::string::npos ? std::string() : line.substr(first, last - first + 1);
}

std::string RealFolder(const std::string& path) {
    char* resolved = realpath(path.c_str(), nullptr);
    // With a null buffer realpath allocates the result, which must be freed after copying.
    if (!resolved)
        return std::string();
    std::string result = resolved;
    std::free(resolved);
    return result;
}

bool IsFile(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
} // namespace

// The class/tty entry leads through symbolic links, so it is resolved first; only then are the
// parent folders those of the hardware.
UsbAdapter ReadUsbAdapter(const std::string& sysfsRoot, const std::string& ttyName) {
    UsbAdapter adapter;
    // Resolved too, since the loop compares it with folder as a text prefix.
    const std::string root = RealFolder(sysfsRoot);
    std::string folder = RealFolder(sysfsRoot + "/class/tty/" + ttyName + "/device");
    if (root.empty() || folder.empty())
        return adapter;
    // Up from the interface (or the usb-serial port below it) to the device.
    while (folder.size() > root.size() && folder.compare(0, root.size(), root) == 0) {
        if (IsFile(folder + "/idVendor")) {
            adapter.vendorId = Attribute(folder, "idVendor");
            adapter.productId = Attribute(folder, "idProduct");
            adapter.maker = Attribute(folder, "manufacturer");
            adapter.product = Attribute(folder, "product");
            adapter.serial = Attribute(folder, "serial");
            break;
        }
        // Drops the last path part: ".../1-2/1-2:1.0" becomes ".../1-2". The walk ends at root,
        // leaving every field empty when no idVendor was found.
        folder.erase(folder.find_last_of('/'));
    }
    return adapter;
}
