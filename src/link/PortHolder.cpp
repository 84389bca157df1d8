// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/PortHolder.h"

#include "model/AtomicFile.h"

#include <algorithm>
#include <cctype>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace {
// Unix 98 pseudo-terminal slaves: majors 136 to 143, 256 minors each; their
// masters are opened through /dev/ptmx, character device 5:2.
constexpr unsigned kFirstPtsMajor = 136;
constexpr unsigned kLastPtsMajor = 143;
constexpr unsigned kPtsPerMajor = 256;
const dev_t kPtmx = makedev(5, 2);

// Accepts digits only, so a sign, a space or an empty text gives nullopt. The limit of nine digits
// keeps the value, at most 999999999, within an int.
std::optional<int> WholeNumber(const std::string& text) {
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    int value = 0;
    for (char c : text) {
        // The cast is needed because isdigit is undefined for negative char values.
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::vector<int> ProcessIds(const std::string& procRoot) {
    std::vector<int> pids;
    DIR* dir = opendir(procRoot.c_str());
    if (!dir)
        return pids;
    // Processes are the entries of procRoot with numeric names; the others are skipped.
    while (const dirent* entry = readdir(dir))
        if (const auto pid = WholeNumber(entry->d_name))
            pids.push_back(*pid);
    closedir(dir);
    return pids;
}

// The names stay text because the callers join them to paths again. Testing for a number also
// drops "." and "..".
std::vector<std::string> Descriptors(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return names; // another user's process: not ours to look into
    while (const dirent* entry = readdir(dir))
        if (WholeNumber(entry->d_name))
            names.emplace_back(entry->d_name);
    closedir(dir);
    return names;
}

// Gives an empty string when the file cannot be read, which InUseText answers with its general
// wording.
std::string FirstLine(const std::string& path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())))
        line.pop_back();
    return line;
}

bool ProcessExists(const HolderRoots& roots, int pid) {
    struct stat st {};
    return pid > 0 && stat((roots.procRoot + "/" + std::to_string(pid)).c_str(), &st) == 0;
}

// Gives nullopt for a process that no longer exists, so a lock file left behind by an ended
// program names no holder.
std::optional<PortHolder> Holder(const HolderRoots& roots, int pid) {
    if (!ProcessExists(roots, pid))
        return std::nullopt;
    return PortHolder{pid, FirstLine(roots.procRoot + "/" + std::to_string(pid) + "/comm")};
}

// The pseudo-terminal number of a slave device, -1 for any other device.
int PtsIndex(dev_t device) {
    const unsigned major = ::major(device);
    if (major < kFirstPtsMajor || major > kLastPtsMajor)
        return -1;
    // Major 137 with minor 3 gives 1 * 256 + 3 = 259, the slave /dev/pts/259.
    return static_cast<int>((major - kFirstPtsMajor) * kPtsPerMajor + ::minor(device));
}

// procRoot/locks: "1: FLOCK  ADVISORY  WRITE 1234 00:05:87 0 EOF", the
// device of the locked inode in hexadecimal; waiters are marked "->".
std::optional<int> FlockOwner(const HolderRoots& roots, const struct stat& node) {
    std::ifstream locks(roots.procRoot + "/locks");
    std::ostringstream wanted;
    // Builds the sixth field of a lock line, such as "00:05:87": major and minor in hexadecimal
    // with at least two digits, the inode in decimal. width holds for one output only and is set
    // again for the minor; the fill character stays.
    wanted << std::hex;
    wanted.width(2);
    wanted.fill('0');
    wanted << ::major(node.st_dev) << ":";
    wanted.width(2);
    wanted << ::minor(node.st_dev) << ":" << std::dec << node.st_ino;
    std::string line;
    while (std::getline(locks, line)) {
        std::istringstream fields(line);
        std::vector<std::string> words;
        for (std::string word; fields >> word;)
            words.push_back(word);
        // Split at spaces, the PID is words[4] and the device with its inode words[5]. Other kinds
        // of lock, such as POSIX ones, do not count.
        if (words.size() < 6 || words[1] == "->" || words[1] != "FLOCK" || words[5] != wanted.str())
            continue;
        if (const auto pid = WholeNumber(words[4]))
            return *pid;
    }
    return std::nullopt;
}

// A UUCP lock file as minicom and others leave it: the holder's PID in text.
std::optional<int> UucpLockOwner(const HolderRoots& roots, const std::string& device) {
    const size_t slash = device.find_last_of('/');
    const std::string name = slash == std::string::npos ? device : device.substr(slash + 1);
    std::vector<uint8_t> bytes;
    // For /dev/ttyUSB0 the file is LCK..ttyUSB0. Content above 64 bytes is not taken for a PID in
    // text.
    if (!ReadWholeFile(roots.lockDir + "/LCK.." + name, bytes) || bytes.size() > 64)
        return std::nullopt;
    std::string text(bytes.begin(), bytes.end());
    const size_t first = text.find_first_not_of(" \t");
    // For blank text first is npos, and this search then gives npos as well, so the check may
    // follow it.
    const size_t end = text.find_first_of(" \t\r\n", first);
    if (first == std::string::npos)
        return std::nullopt;
    // Cuts out the first word: from "      1234\n" it takes "1234".
    return WholeNumber(text.substr(first, end == std::string::npos ? end : end - first));
}

// Does pid hold the master side of pseudo-terminal number ptsIndex?
bool HoldsMaster(const std::string& processFolder, const std::vector<std::string>& fds,
                 int ptsIndex) {
    for (const std::string& fd : fds) {
        struct stat st {};
        // Descriptors that have closed since they were listed fail the stat and are passed over.
        if (stat((processFolder + "/fd/" + fd).c_str(), &st) != 0 || st.st_rdev != kPtmx)
            continue;
        std::ifstream info(processFolder + "/fdinfo/" + fd);
        // The descriptor's fdinfo tells which pseudo-terminal this master belongs to, as all
        // masters share one device number. Text that is not a number compares unequal to ptsIndex.
        for (std::string line; std::getline(info, line);)
            if (line.compare(0, 10, "tty-index:") == 0 &&
                WholeNumber(line.substr(line.find_first_not_of(" \t", 10))) == ptsIndex)
                return true;
    }
    return false;
}
} // namespace

// Asks the flock table first, then falls back to the other signs of use. This process can itself
// be the answer here, whereas FindOtherHolder leaves it out.
std::optional<PortHolder> FindLockHolder(const std::string& device, const HolderRoots& roots) {
    struct stat node {};
    if (stat(device.c_str(), &node) == 0)
        if (const auto pid = FlockOwner(roots, node))
            if (auto holder = Holder(roots, *pid))
                return holder;
    return FindOtherHolder(device, roots);
}

std::optional<PortHolder> FindOtherHolder(const std::string& device, const HolderRoots& roots) {
    const int self = static_cast<int>(getpid());
    // A lock file naming this process or one that has ended does not settle the matter; the search
    // goes on through the open descriptors.
    if (const auto pid = UucpLockOwner(roots, device); pid && *pid != self)
        if (auto holder = Holder(roots, *pid))
            return holder;
    struct stat node {};
    // The descriptor search compares device numbers, which only a character device offers here.
    if (stat(device.c_str(), &node) != 0 || !S_ISCHR(node.st_mode))
        return std::nullopt;
    const int ptsIndex = PtsIndex(node.st_rdev);
    for (const int pid : ProcessIds(roots.procRoot)) {
        if (pid == self)
            continue;
        const std::string folder = roots.procRoot + "/" + std::to_string(pid);
        const std::vector<std::string> fds = Descriptors(folder + "/fd");
        bool holds = false;
        for (const std::string& fd : fds) {
            struct stat st {};
            // Comparing st_rdev finds the device under whatever path the other process opened it.
            if (stat((folder + "/fd/" + fd).c_str(), &st) == 0 && S_ISCHR(st.st_mode) &&
                st.st_rdev == node.st_rdev) {
                holds = true;
                break;
            }
        }
        // A process that has the slave open along with its master does not count as a holder.
        // ptsIndex is -1 for other devices, where there is no master to look for.
        if (holds && (ptsIndex < 0 || !HoldsMaster(folder, fds, ptsIndex)))
            if (auto holder = Holder(roots, pid))
                return holder;
    }
    return std::nullopt;
}

std::string InUseText(const std::string& portName, const PortHolder& holder) {
    if (holder.pid <= 0 || holder.command.empty())
        return portName + " is in use by another program";
    return portName + " is in use by PID " + std::to_string(holder.pid) + " (" + holder.command +
           ")";
}

bool IsBrailleService(const PortHolder& holder) {
    return holder.command == "brltty";
}

// Looks at all running processes, whether or not they have a port open. One that ends during the
// search gives no Holder and is not counted.
bool BrailleServiceRuns(const HolderRoots& roots) {
    const std::vector<int> pids = ProcessIds(roots.procRoot);
    return std::any_of(pids.begin(), pids.end(), [&](int pid) {
        const auto process = Holder(roots, pid);
        return process && IsBrailleService(*process);
    });
}
