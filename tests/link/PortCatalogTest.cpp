// SPDX-License-Identifier: GPL-3.0-or-later
// The catalog against recorded sysfs and /dev trees (tests/link/data/sysfs-*),
// copied to a scratch folder so that adapters can be pulled and plugged.
#include "link/PortCatalog.h"
#include "link/RadioTransfer.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// Names of by-id links. The same string serves as a file name under dev/serial/by-id and as the
// identity a scan is expected to report, so both uses must stay in step. The serial number inside
// kFtdi is also what the "serial:" cases of DeviceForName look up.
const std::string kFtdi = "usb-FTDI_FT232R_USB_UART_A10K1234-if00-port0";
const std::string kProlific = "usb-Prolific_Technology_Inc._USB-Serial_Controller-if00-port0";

// gtest builds a new fixture for each test, so each starts with its own scratch folder. Load()
// comes first; after that a test edits the copied tree and scans again.
class PortCatalogTree : public ::testing::Test {
protected:
    void Load(const std::string& tree) {
        // copy_symlinks keeps a link a link. If links were followed, a by-id entry would become a
        // copy of its target and would no longer lead to a device node. A second Load() in one
        // test would throw on files already there.
        fs::copy(std::string(TPQ_SOURCE_DIR) + "/tests/link/data/" + tree, scratch.Path(),
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    }
    // The order matters in this unnamed list: sysfs root, device root, numbers file, settings
    // file.
    CatalogRoots Roots() const {
        return {scratch.File("sys"), scratch.File("dev"), scratch.File("comports.conf"),
                scratch.File("tpq482e.conf")};
    }
    // Builds a new catalog for each call, so a number can only carry over from one scan to the
    // next through comports.conf in the scratch folder.
    std::vector<PortEntry> Scan() { return PortCatalog(Roots()).Scan(); }
    std::string Dev(const std::string& name) const { return scratch.File("dev/" + name); }
    void WriteText(const std::string& name, const std::string& text) {
        ::WriteText(scratch.File(name), text);
    }
    std::string ReadText(const std::string& name) { return ::ReadText(scratch.File(name)); }
    // A USB adapter leaves: its node, its sysfs entry and its by-id link go.
    void Unplug(const std::string& tty, const std::string& byId) {
        // comports.conf is left alone, so what the catalog remembers about the adapter outlives
        // its device.
        fs::remove_all(scratch.File("sys/class/tty/" + tty));
        fs::remove(Dev(tty));
        fs::remove(Dev("serial/by-id/" + byId));
    }
    // With the byId of an adapter plugged earlier, this simulates its return under a new node
    // name. Unplug() must have removed the old link first, because create_symlink throws on an
    // existing name.
    void Plug(const std::string& tty, const std::string& byId) {
        fs::create_directories(scratch.File("sys/class/tty/" + tty));
        // The target is relative to the folder holding the link: from sys/class/tty/ttyUSB2, three
        // steps up is sys, giving sys/devices/usb/ttyUSB2. Plug() does not create that target.
        fs::create_symlink("../../../devices/usb/" + tty,
                           scratch.File("sys/class/tty/" + tty + "/device"));
        // The node is an empty plain file, not a character device; a scan has to list it all the
        // same.
        WriteText("dev/" + tty, "");
        if (!byId.empty())
            fs::create_symlink("../../" + tty, Dev("serial/by-id/" + byId));
    }
    // A missing number gives "(none)", which cannot equal a path made by Dev() and reads clearly
    // in a failure message.
    std::string DeviceOf(const std::vector<PortEntry>& ports, int comNumber) {
        for (const PortEntry& port : ports)
            if (port.comNumber == comNumber)
                return port.device;
        return "(none)";
    }

    ScratchDir scratch;
};

struct Expected {
    int comNumber;
    std::string tty;
    std::string identity; // empty: the device path
};

void ExpectPorts(const std::vector<PortEntry>& ports, const std::vector<Expected>& expected,
                 const std::string& devRoot) {
    // The size check guards the indexing below. A failed ASSERT leaves only this helper, not the
    // calling test, and it needs the helper to return void.
    ASSERT_EQ(ports.size(), expected.size());
    for (size_t i = 0; i < ports.size(); ++i) {
        const std::string device = devRoot + "/" + expected[i].tty;
        EXPECT_EQ(ports[i].comNumber, expected[i].comNumber) << i;
        EXPECT_EQ(ports[i].device, device) << i;
        // A port without a by-id link is identified by its device path, so an empty expectation
        // stands for that path.
        EXPECT_EQ(ports[i].identity, expected[i].identity.empty() ? device : expected[i].identity)
            << i;
    }
}
} // namespace

// UARTs first, then the rest by name; ttyS1 (no chip) and virtual terminals are left out.
TEST_F(PortCatalogTree, FirstScanNumbersTheHardwarePortsFromOne) {
    Load("sysfs-uarts-and-usb");
    ExpectPorts(Scan(),
                {{1, "ttyS0", ""},
                 {2, "ttyS2", ""},
                 {3, "ttyACM0", ""},
                 {4, "ttyUSB0", kFtdi},
                 {5, "ttyUSB1", kProlific}},
                scratch.File("dev"));
}

TEST_F(PortCatalogTree, AnAdapterKeepsItsNumberAcrossUnplugAndPlug) {
    Load("sysfs-uarts-and-usb");
    // The result is dropped, but the scan stores numbers 1 to 5 in comports.conf. Without it, the
    // scan after the unplugging would be the first one, and ttyUSB1 would move up to 4.
    Scan();
    Unplug("ttyUSB0", kFtdi);
    std::vector<PortEntry> ports = Scan();
    EXPECT_EQ(DeviceOf(ports, 4), "(none)");
    EXPECT_EQ(DeviceOf(ports, 5), Dev("ttyUSB1"));

    // A new adapter does not take the absent one's number.
    Plug("ttyUSB2", "usb-Silicon_Labs_CP2102_0001-if00-port0");
    ports = Scan();
    EXPECT_EQ(DeviceOf(ports, 6), Dev("ttyUSB2"));

    // The first adapter comes back under another node name: same number.
    Plug("ttyUSB3", kFtdi);
    ports = Scan();
    EXPECT_EQ(DeviceOf(ports, 4), Dev("ttyUSB3"));
    EXPECT_EQ(DeviceOf(ports, 6), Dev("ttyUSB2"));
}

TEST_F(PortCatalogTree, NoSerialHardwareGivesAnEmptyList) {
    Load("sysfs-virtual-only");
    EXPECT_TRUE(Scan().empty());
    // Here the sysfs and device folders do not exist at all, which must give an empty list too and
    // not an exception.
    EXPECT_TRUE(PortCatalog({scratch.File("none"), scratch.File("none"),
                             scratch.File("comports.conf"), scratch.File("tpq482e.conf")})
                    .Scan()
                    .empty());
}

struct PinCase {
    const char* what;
    std::string pinKey; // "<dev>" stands for the scratch device folder
    int comNumber;
};

void PrintTo(const PinCase& c, std::ostream* out) {
    *out << c.what;
}

class PinnedPort : public PortCatalogTree, public ::testing::WithParamInterface<PinCase> {};

// Each case names ttyUSB1 in a different way: by node name, by path and by identity.
TEST_P(PinnedPort, TakesThePinnedNumber) {
    Load("sysfs-uarts-and-usb");
    std::string key = GetParam().pinKey;
    // The cases are built before any scratch folder exists, so the path is filled in here.
    // substr(5) keeps the slash: "<dev>/ttyUSB1" becomes the device folder plus "/ttyUSB1".
    if (key.compare(0, 5, "<dev>") == 0)
        key = scratch.File("dev") + key.substr(5);
    WriteText("comports.conf",
              "# my bench\npin:" + key + "=" + std::to_string(GetParam().comNumber) + "\n");
    const std::vector<PortEntry> ports = Scan();
    EXPECT_EQ(DeviceOf(ports, GetParam().comNumber), Dev("ttyUSB1"));
    // Pinning neither drops a port nor lists one twice, even when the pin takes a number another
    // port would have had.
    EXPECT_EQ(ports.size(), 5u);
    // The pin and the comment survive the catalog's own bookkeeping.
    EXPECT_NE(ReadText("comports.conf").find("# my bench\npin:" + key + "="), std::string::npos);
}

// 9 and 12 lie beyond the 1 to 5 of a first scan, while 1 is the number ttyS0 would otherwise get.
INSTANTIATE_TEST_SUITE_P(Port, PinnedPort,
                         ::testing::Values(PinCase{"ByName", "ttyUSB1", 9},
                                           PinCase{"ByPath", "<dev>/ttyUSB1", 12},
                                           PinCase{"ByIdentity", kProlific, 1}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(PortCatalogTree, APinOutranksARememberedNumber) {
    Load("sysfs-uarts-and-usb");
    Scan(); // ttyS0 is remembered as COM1
    // The old content is written back with the pin, so the remembered numbers still compete with
    // it.
    WriteText("comports.conf", ReadText("comports.conf") + "pin:ttyUSB1=1\n");
    const std::vector<PortEntry> ports = Scan();
    EXPECT_EQ(DeviceOf(ports, 1), Dev("ttyUSB1"));
    // ttyS0 loses 1 to the pin. Numbers 2 to 4 are in use, and the 5 that ttyUSB1 had before is
    // not handed on, so ttyS0 gets 6.
    EXPECT_EQ(DeviceOf(ports, 6), Dev("ttyS0"));
    EXPECT_EQ(ports.size(), 5u);
}

TEST_F(PortCatalogTree, ExtraPortsFromTheSettingsAreListedOnce) {
    Load("sysfs-uarts-and-usb");
    fs::create_directories(Dev("pts"));
    WriteText("dev/pts/3", "");
    // Of the five items only pts/3 adds a port, despite the spaces around it. The others are a
    // path that does not exist, ttyUSB0 which the scan already found, an empty item, and a by-id
    // link to ttyUSB0 again. That makes 5 + 1 = 6.
    WriteText("tpq482e.conf", "extra_ports= " + Dev("pts/3") + " ,/nonexistent/tty," +
                                  Dev("ttyUSB0") + ",," + Dev("serial/by-id/" + kFtdi) + "\n");
    const std::vector<PortEntry> ports = Scan();
    ASSERT_EQ(ports.size(), 6u);
    EXPECT_EQ(DeviceOf(ports, 6), Dev("pts/3"));
}

// A pseudo-terminal's name is reused by unrelated programs: its number is
// not held for it once it has gone.
TEST_F(PortCatalogTree, AGonePseudoTerminalLeavesItsNumberFree) {
    // With no hardware ports in this tree, the pseudo-terminal gets number 1, and a number still
    // held for it would show at once.
    Load("sysfs-virtual-only");
    fs::create_directories(Dev("pts"));
    WriteText("dev/pts/3", "");
    WriteText("tpq482e.conf", "extra_ports=" + Dev("pts/3") + "\n");
    ASSERT_EQ(DeviceOf(Scan(), 1), Dev("pts/3"));
    fs::remove(Dev("pts/3"));
    WriteText("dev/pts/4", "");
    WriteText("tpq482e.conf", "extra_ports=" + Dev("pts/4") + "\n");
    EXPECT_EQ(DeviceOf(Scan(), 1), Dev("pts/4"));
    // The gone terminal must also leave the numbers file, or its entry could claim the number
    // again later.
    EXPECT_EQ(ReadText("comports.conf").find("pts/3"), std::string::npos);
}

TEST_F(PortCatalogTree, ADamagedNumbersFileIsNoFault) {
    Load("sysfs-uarts-and-usb");
    // The length 14 is needed because the text begins with a NUL, where a plain C string would
    // end. The lines then offer an empty key, a negative number, a pin of 99999, a pin without a
    // key, and a value that is not a number.
    WriteText("comports.conf", std::string("\x00\xff garbage\n=3\n", 14) + kFtdi +
                                   "=-4\npin:ttyS0=99999\npin:=2\n" + Dev("ttyS2") + "=COM2\n");
    const std::vector<PortEntry> ports = Scan();
    ASSERT_EQ(ports.size(), 5u);
    // Numbers 1 to 5 in order are what a scan without remembered numbers gives, so none of the
    // damaged lines had an effect.
    for (size_t i = 0; i < ports.size(); ++i)
        EXPECT_EQ(ports[i].comNumber, static_cast<int>(i) + 1);
}

TEST_F(PortCatalogTree, AReadOnlyNumbersFileStillGivesNumbers) {
    Load("sysfs-uarts-and-usb");
    CatalogRoots roots = Roots();
    // No folder can be created under /proc, even by root, so saving fails whoever runs the test.
    // Removing write permission from a scratch folder would not stop root.
    roots.numbersFile = "/proc/no-such-folder/comports.conf";
    EXPECT_EQ(PortCatalog(roots).Scan().size(), 5u);
}

struct DeviceForCase {
    std::string name;
    std::string tty; // empty: unknown
};

void PrintTo(const DeviceForCase& c, std::ostream* out) {
    *out << '"' << c.name << '"';
}

class DeviceForName : public PortCatalogTree,
                      public ::testing::WithParamInterface<DeviceForCase> {};

TEST_P(DeviceForName, ResolvesComNamesAndPaths) {
    Load("sysfs-uarts-and-usb");
    // The pin gives a two-digit number for the COM10 cases and leaves 5 unused, which is why COM5
    // is expected to be unknown.
    WriteText("comports.conf", "pin:ttyUSB1=10\n");
    const DeviceForCase c = GetParam();
    // There is no Scan() beforehand: DeviceFor() on a new catalog must find the numbers itself. An
    // unknown name gives an empty string.
    EXPECT_EQ(PortCatalog(Roots()).DeviceFor(c.name), c.tty.empty() ? "" : Dev(c.tty));
}

// A serial number must match in full: A10K123 is only the start of A10K1234 and finds nothing. An
// empty serial must not match an adapter that has none.
INSTANTIATE_TEST_SUITE_P(
    Port, DeviceForName,
    ::testing::Values(DeviceForCase{"COM1", "ttyS0"}, DeviceForCase{"COM4", "ttyUSB0"},
                      DeviceForCase{"\\\\.\\COM10", "ttyUSB1"}, DeviceForCase{"COM10", "ttyUSB1"},
                      DeviceForCase{"COM5", ""}, DeviceForCase{"COM99", ""},
                      DeviceForCase{"serial:A10K1234", "ttyUSB0"},
                      DeviceForCase{"serial:6D8E3A5B", "ttyACM0"},
                      DeviceForCase{"serial:A10K123", ""}, DeviceForCase{"serial:", ""},
                      DeviceForCase{"LPT1", ""}, DeviceForCase{"", ""}),
    [](const ::testing::TestParamInfo<DeviceForCase>& info) { return ParamName(info.param.name); });

// The adapter behind each port, read from the test's sysfs tree: the USB
// device above the terminal's interface; a motherboard UART has none.
TEST_F(PortCatalogTree, EachUsbAdapterIsDescribedByItsMakerProductAndSerial) {
    Load("sysfs-uarts-and-usb");
    const std::vector<PortEntry> ports = Scan();
    std::vector<std::string> listed;
    for (const PortEntry& port : ports)
        listed.push_back(PortListing(port));
    // Parts a port lacks are left out with their spacing: COM5 shows no serial number, and the
    // UARTs show only number and path.
    EXPECT_EQ(listed,
              (std::vector<std::string>{
                  "COM1  " + Dev("ttyS0"),
                  "COM2  " + Dev("ttyS2"),
                  "COM3  STMicroelectronics STM32 Virtual ComPort  6D8E3A5B  " + Dev("ttyACM0"),
                  "COM4  FTDI FT232R USB UART  A10K1234  " + Dev("ttyUSB0"),
                  "COM5  Prolific Technology Inc. USB-Serial Controller  " + Dev("ttyUSB1"),
              }));
    const UsbAdapter ftdi = ports.at(3).usb;
    EXPECT_EQ(ftdi.vendorId + ":" + ftdi.productId, "0403:6001");
    EXPECT_FALSE(ports.at(0).usb.IsUsb());
}

TEST_F(PortCatalogTree, ASerialByIdLinkFindsItsAdapter) {
    Load("sysfs-uarts-and-usb");
    const std::vector<PortEntry> ports = Scan();
    // The entry's device is dev/ttyUSB1, so the link has to be followed for the two to match.
    const PortEntry* port = FindPort(ports, Dev("serial/by-id/" + kProlific));
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->comNumber, 5);
    EXPECT_EQ(PortCatalog(Roots()).IdentityFor(Dev("serial/by-id/" + kProlific)), kProlific);
    EXPECT_EQ(FindPort(ports, Dev("ttyUSB9")), nullptr);
}

TEST(PortCatalog, ADevicePathIsTakenAsItIs) {
    ScratchDir scratch;
    // No tree is loaded, so these roots are missing and the path lies outside them. It must come
    // back unchanged, without being looked up in the catalog.
    PortCatalog catalog(
        {scratch.File("sys"), scratch.File("dev"), scratch.File("c.conf"), scratch.File("s.conf")});
    EXPECT_EQ(catalog.DeviceFor("/dev/pts/7"), "/dev/pts/7");
    EXPECT_EQ(ComName(12), "COM12");
}

// A batch's ports come from one scan: each as a lookup of its own would
// name it (COM names by number, device paths as given, unknown names kept).
TEST_F(PortCatalogTree, ABatchOfPortsIsResolvedFromOneScan) {
    Load("sysfs-uarts-and-usb");
    // The node exists but no extra_ports setting names it, so it resolves as a path yet has number
    // 0.
    const std::string pts = Dev("pts/3");
    fs::create_directories(Dev("pts"));
    WriteText("dev/pts/3", "");
    struct Case {
        std::string name;
        std::string device;
        std::string identity;
        int comNumber;
    };
    // A name without a port keeps an empty device and serves as its own identity. Its number still
    // comes from the text: COM9 gives 9, "radio" gives 0.
    const std::vector<Case> cases = {
        {"COM4", Dev("ttyUSB0"), kFtdi, 4},
        {R"(\\.\COM5)", Dev("ttyUSB1"), kProlific, 5},
        {Dev("ttyS2"), Dev("ttyS2"), Dev("ttyS2"), 2},
        {pts, pts, pts, 0},
        {"COM9", "", "COM9", 9},
        {"radio", "", "radio", 0},
    };
    std::vector<std::string> names;
    for (const Case& c : cases)
        names.push_back(c.name);
    // Results come back in the order of the names, one for each, which the index comparison below
    // relies on.
    const std::vector<RadioPort> ports = ResolveRadioPorts(names, Roots());
    ASSERT_EQ(ports.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(ports[i].name, cases[i].name) << i;
        EXPECT_EQ(ports[i].device, cases[i].device) << cases[i].name;
        EXPECT_EQ(ports[i].identity, cases[i].identity) << cases[i].name;
        EXPECT_EQ(ports[i].comNumber, cases[i].comNumber) << cases[i].name;
    }
}
