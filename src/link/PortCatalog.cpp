// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/PortCatalog.h"

#include "link/PortMenuRules.h"
#include "model/AppPaths.h"
#include "model/AppSettings.h"
#include "model/AtomicFile.h"

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <map>
#include <set>
#include <sys/stat.h>
#include <tuple>

namespace {
// Marks a key in comports.conf, whereas kSerialPrefix marks a name handed to FindPort.
const std::string kPinPrefix = "pin:";
const std::string kSerialPrefix = "serial:";
const std::string kFieldGap = "  ";
// NumberFrom turns anything above this into 0, so a line with a larger number is kept as text and
// never assigned.
constexpr int kHighestComNumber = 999;

// A port during a scan, before it becomes a PortEntry. comNumber 0 means "not numbered yet"; the
// passes of AssignNumbers rely on that to leave earlier choices alone.
struct Candidate {
    std::string name; // the entry's name below the device folder, e.g. ttyUSB0
    std::string device;
    std::string identity;
    int comNumber = 0;
};

// A folder that cannot be opened gives an empty list, so a system without serial/by-id needs no
// special case. Sorting removes the arbitrary order of readdir, which Scan relies on when two
// links lead to one device.
std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return names;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

// Without followLinks the link itself is tested, so one whose target is missing still counts.
bool Exists(const std::string& path, bool followLinks) {
    struct stat st {};
    return (followLinks ? stat(path.c_str(), &st) : lstat(path.c_str(), &st)) == 0;
}

// Falls back to the path as given when it cannot be resolved, so callers can still compare the
// results as text.
std::string RealPath(const std::string& path) {
    char* resolved = realpath(path.c_str(), nullptr);
    if (!resolved)
        return path;
    std::string result = resolved;
    // realpath allocated this buffer because it was given nullptr; the caller has to free it.
    std::free(resolved);
    return result;
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    // Blank text has to leave here: substr with npos as its start would throw.
    if (first == std::string::npos)
        return std::string();
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string BaseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A legacy UART whose type is 0 is a port the kernel reserves without a chip behind it.
bool IsAbsentUart(const std::string& ttyFolder, const std::string& name) {
    if (name.compare(0, 4, "ttyS") != 0)
        return false;
    std::ifstream typeFile(ttyFolder + "/type");
    std::string type;
    // When the type file is missing or unreadable the answer is false, and the port stays in the
    // list.
    return typeFile && std::getline(typeFile, type) && Trimmed(type) == "0";
}

// Motherboard UARTs first (they are COM1 and COM2 on a PC), then by name
// with the trailing number compared as a number (ttyUSB2 before ttyUSB10).
bool ComesFirst(const Candidate& a, const Candidate& b) {
    auto key = [](const std::string& name) {
        // For a name made of digits alone find_last_not_of gives npos, and adding 1 wraps it to 0,
        // so the whole name is the number.
        const size_t digits = name.find_last_not_of("0123456789") + 1;
        const std::string number = name.substr(digits);
        // Nine digits at most keeps std::stol from overflowing; a missing or longer number counts
        // as -1 and sorts before the numbered names of the same stem.
        const long value = number.empty() || number.size() > 9 ? -1 : std::stol(number);
        // false sorts before true, which puts ttyS names first. ttyUSB10 becomes (true, "ttyUSB",
        // 10, "ttyUSB10"); the full name at the end separates ttyUSB1 from ttyUSB01, whose numbers
        // are equal.
        return std::make_tuple(name.compare(0, 4, "ttyS") != 0, name.substr(0, digits), value,
                               name);
    };
    return key(a.name) < key(b.name);
}

// Borrows the parser for port names by putting "COM" in front. Its index is one below the port
// number: index 2 gives 3, index 998 gives 999, and index 999 or a negative one gives 0, meaning
// no usable number.
int NumberFrom(const std::string& text) {
    const int index = PortIndexFromName("COM" + Trimmed(text));
    return index >= 0 && index < kHighestComNumber ? index + 1 : 0;
}

// comports.conf: "<identity>=<n>" lines the catalog keeps, "pin:<who>=<n>"
// lines the user writes. Every line the catalog does not own is kept as is.
struct NumbersFile {
    // Raw lines that Save writes back unchanged, pin lines among them.
    std::vector<std::string> otherLines;
    // Parsed copies in file order. Save does not write them, because their text is already in
    // otherLines.
    std::vector<std::pair<std::string, int>> pins;
    // Identity to number. When an identity stands in the file twice, the later line wins.
    std::map<std::string, int> remembered;

    void Load(const std::string& path) {
        std::vector<uint8_t> bytes;
        if (!ReadWholeFile(path, bytes))
            return;
        const std::string text(bytes.begin(), bytes.end());
        // The last line may lack its newline, in which case end is the text's size. A final
        // newline adds no empty line, since start then equals the size and the loop ends.
        for (size_t start = 0; start < text.size();) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos)
                end = text.size();
            Take(text.substr(start, end - start));
            start = end + 1;
        }
    }

    void Take(const std::string& line) {
        // The number is after the last '=': an identity may hold one itself.
        const size_t eq = line.find_last_of('=');
        const std::string key = eq == std::string::npos ? "" : Trimmed(line.substr(0, eq));
        const int n = eq == std::string::npos ? 0 : NumberFrom(line.substr(eq + 1));
        // A line without '=' has an empty key here and is kept with the comments and the unusable
        // numbers.
        if (key.empty() || key[0] == '#' || n == 0)
            otherLines.push_back(line);
        else if (key.compare(0, kPinPrefix.size(), kPinPrefix) == 0) {
            // A bare "pin:" names no device, so it gives no pin, yet its line is still kept.
            if (key.size() > kPinPrefix.size())
                pins.emplace_back(key.substr(kPinPrefix.size()), n);
            otherLines.push_back(line);
        } else
            remembered[key] = n;
    }

    // Writes the kept lines first and the remembered numbers after them in identity order, so
    // lines that were mixed in the file come out grouped.
    bool Save(const std::string& path) const {
        std::string text;
        for (const std::string& line : otherLines)
            text += line + "\n";
        for (const auto& [identity, n] : remembered)
            text += identity + "=" + std::to_string(n) + "\n";
        const size_t slash = path.find_last_of('/');
        // A bare file name or a file directly below "/" has no folder to create.
        if (slash != std::string::npos && slash > 0)
            MakeFolders(path.substr(0, slash));
        return static_cast<bool>(WriteFileAtomically(path, text.data(), text.size()));
    }

    // Counts pins whose device is absent too, so a pinned number stays free until its device
    // appears.
    bool IsPinned(int n) const {
        return std::any_of(pins.begin(), pins.end(),
                           [n](const auto& pin) { return pin.second == n; });
    }
    bool IsReserved(int n) const {
        return IsPinned(n) || std::any_of(remembered.begin(), remembered.end(),
                                          [n](const auto& entry) { return entry.second == n; });
    }
};
bool IsPseudoTerminal(const std::string& path, const std::string& devRoot) {
    // Ports registered by path may lie in the real /dev/pts even when devRoot points elsewhere,
    // hence the two prefixes.
    const std::string inDevRoot = devRoot + "/pts/";
    return path.compare(0, 9, "/dev/pts/") == 0 ||
           path.compare(0, inDevRoot.size(), inDevRoot) == 0;
}

// Pins first, then the remembered numbers, then the lowest number nobody
// holds or is remembered with, as the system's port database does.
void AssignNumbers(std::vector<Candidate>& found, const CatalogRoots& roots) {
    NumbersFile numbers;
    numbers.Load(roots.numbersFile);
    // Set when a number is remembered or forgotten; a scan that changes neither leaves the file
    // unwritten.
    bool changed = false;
    // A pseudo-terminal's name goes to another program once it is gone, so
    // its number is not kept for it.
    for (auto it = numbers.remembered.begin(); it != numbers.remembered.end();) {
        // Absent hardware keeps its entry; only a pseudo-terminal missing from this scan loses its
        // number.
        const bool present = std::any_of(found.begin(), found.end(), [&](const Candidate& c) {
            return c.identity == it->first;
        });
        if (!present && IsPseudoTerminal(it->first, roots.devRoot)) {
            it = numbers.remembered.erase(it);
            changed = true;
        } else {
            ++it;
        }
    }
    // Numbers given out in this scan. All three passes add to it, so a later pass cannot reuse
    // what an earlier one gave.
    std::set<int> taken;
    for (const auto& [who, n] : numbers.pins) {
        for (Candidate& c : found) {
            // A pin may name the identity, the device path or the short name. If two pins compete
            // for a device or a number, the one earlier in the file wins.
            if (c.comNumber == 0 && !taken.count(n) &&
                (who == c.identity || who == c.device || who == c.name)) {
                c.comNumber = n;
                taken.insert(n);
            }
        }
    }
    for (Candidate& c : found) {
        const auto it = numbers.remembered.find(c.identity);
        // A remembered number gives way to a pin even if the pinned device is absent; the port
        // then gets a new number below.
        if (c.comNumber == 0 && it != numbers.remembered.end() && !taken.count(it->second) &&
            !numbers.IsPinned(it->second)) {
            c.comNumber = it->second;
            taken.insert(c.comNumber);
        }
    }
    for (Candidate& c : found) {
        if (c.comNumber != 0)
            continue;
        int n = 1;
        // With 1 taken and 2 remembered for an unplugged adapter, the next new port gets 3.
        while (n < kHighestComNumber && (taken.count(n) || numbers.IsReserved(n)))
            ++n;
        c.comNumber = n;
        taken.insert(n);
        // Replaces an older number that the port could not keep because of a pin or another port.
        numbers.remembered[c.identity] = n;
        changed = true;
    }
    // Failing to remember only means a number may change at the next start.
    if (changed)
        numbers.Save(roots.numbersFile);
}
} // namespace

std::string ComName(int comNumber) {
    return "COM" + std::to_string(comNumber);
}

PortCatalog::PortCatalog(CatalogRoots roots) : m_roots(std::move(roots)) {
    if (m_roots.numbersFile.empty())
        m_roots.numbersFile = ConfigDir() + "/comports.conf";
}

// The order of steps matters: identities must be settled before AssignNumbers looks them up, and
// the order of found decides which new port gets the lower number.
std::vector<PortEntry> PortCatalog::Scan() {
    std::vector<Candidate> found;
    std::set<std::string> realPaths;
    auto add = [&](const std::string& name, const std::string& device) {
        const std::string real = RealPath(device);
        // A device reachable by several paths is listed once, under the path that was added first.
        if (!realPaths.insert(real).second)
            return;
        Candidate c;
        c.name = name;
        c.device = device;
        c.identity = device;
        found.push_back(c);
    };

    // Terminals backed by hardware: those with a device link in sysfs.
    const std::string ttyClass = m_roots.sysfsRoot + "/class/tty";
    for (const std::string& name : FolderEntries(ttyClass)) {
        const std::string folder = ttyClass + "/" + name;
        const std::string device = m_roots.devRoot + "/" + name;
        if (Exists(folder + "/device", false) && !IsAbsentUart(folder, name) &&
            Exists(device, true))
            add(name, device);
    }
    // Sorted before the registered ports are appended, so those keep their given order and come
    // after the hardware.
    std::sort(found.begin(), found.end(), ComesFirst);

    // Ports the user or the demo registered by path, in the order given.
    AppSettings settings(m_roots.settingsFile);
    settings.Load();
    const std::string extra = settings.Get("extra_ports");
    // The bound includes the size, so an empty setting makes one pass with an empty path, which is
    // skipped below.
    for (size_t start = 0; start <= extra.size();) {
        size_t comma = extra.find(',', start);
        if (comma == std::string::npos)
            comma = extra.size();
        const std::string path = Trimmed(extra.substr(start, comma - start));
        if (!path.empty() && Exists(path, true))
            add(BaseName(path), path);
        start = comma + 1;
    }

    // Stable identities: the serial/by-id link that resolves to the device.
    std::map<std::string, std::string> idByRealPath;
    const std::string byId = m_roots.devRoot + "/serial/by-id";
    // emplace keeps the first entry: with two links to one device, the first in name order becomes
    // its identity.
    for (const std::string& link : FolderEntries(byId))
        idByRealPath.emplace(RealPath(byId + "/" + link), link);
    for (Candidate& c : found) {
        const auto it = idByRealPath.find(RealPath(c.device));
        if (it != idByRealPath.end())
            c.identity = it->second;
    }

    AssignNumbers(found, m_roots);

    std::vector<PortEntry> ports;
    ports.reserve(found.size());
    for (const Candidate& c : found)
        ports.push_back(
            {c.comNumber, c.device, c.identity, ReadUsbAdapter(m_roots.sysfsRoot, c.name)});
    std::sort(ports.begin(), ports.end(),
              [](const PortEntry& a, const PortEntry& b) { return a.comNumber < b.comNumber; });
    return ports;
}

// A path is returned unchecked and without a scan. Any other name costs a full Scan, which may
// also write the numbers file.
std::string PortCatalog::DeviceFor(const std::string& name) {
    if (!name.empty() && name[0] == '/')
        return name;
    const std::vector<PortEntry> ports = Scan();
    const PortEntry* port = FindPort(ports, name);
    return port ? port->device : std::string();
}

std::string PortCatalog::IdentityFor(const std::string& name) {
    // Resolving to a path first lets every kind of name share the lookup below; a name like "COM3"
    // therefore scans twice.
    std::string device = DeviceFor(name); // not const: returned by move
    if (device.empty())
        return name;
    const std::vector<PortEntry> ports = Scan();
    const PortEntry* port = FindPort(ports, device);
    return port ? port->identity : device;
}

// The result points into ports and is valid only while that vector lives unchanged.
const PortEntry* FindPort(const std::vector<PortEntry>& ports, const std::string& name) {
    const int index = PortIndexFromName(name);
    // A bare "serial:" is refused, otherwise it would match every port whose serial number is
    // empty.
    const bool bySerial = name.compare(0, kSerialPrefix.size(), kSerialPrefix) == 0 &&
                          name.size() > kSerialPrefix.size();
    const std::string real = !name.empty() && name[0] == '/' ? RealPath(name) : std::string();
    for (const PortEntry& port : ports) {
        if ((index >= 0 && port.comNumber == index + 1) ||
            (bySerial && port.usb.serial == name.substr(kSerialPrefix.size())) ||
            (!real.empty() && RealPath(port.device) == real))
            return &port;
    }
    return nullptr;
}

std::string PortDescription(const PortEntry& port) {
    if (!port.usb.IsUsb())
        return port.device;
    std::string adapter = port.usb.maker;
    if (!port.usb.product.empty())
        adapter += (adapter.empty() ? "" : " ") + port.usb.product;
    std::string text;
    // Empty fields are dropped together with their gap, so an adapter without a serial number
    // shows its name and path with a single gap between them.
    for (const std::string& field : {adapter, port.usb.serial, port.device})
        if (!field.empty())
            text += (text.empty() ? "" : kFieldGap) + field;
    return text;
}

std::string PortListing(const PortEntry& port) {
    return ComName(port.comNumber) + kFieldGap + PortDescription(port);
}
