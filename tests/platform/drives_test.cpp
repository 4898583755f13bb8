#include <gmock/gmock.h>

#include "platform/desktop/mount_table.h"
#include "platform/desktop/trash.h"
#include "tests/support/home.h"
#include "tests/support/restrictions.h"

namespace zandor::platform {
namespace {

namespace fs = std::filesystem;
using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum DriveKind;

void describeDisk(const std::string& bus, const std::string& disk, const char* removable) {
    const Path folder = home() / "sys/devices" / bus / disk;
    writeFile(folder / "removable", removable);
    writeFile(folder / (disk + "1") / "partition", "1\n");
    fs::create_directories(home() / "sys/block");
    fs::create_symlink(folder / (disk + "1"), home() / "sys/block" / (disk + "1"));
}

TEST(Volumes, TellsTheKindsOfDriveApart) {
    describeDisk("ata1", "sda", "0\n");
    describeDisk("usb2", "sdb", "0\n");
    describeDisk("pci0", "sdc", "1\n");
    const Path table = writeFile("mounts",
                                 "proc /proc proc rw 0 0\n"
                                 "/dev/mapper/root / ext4 rw 0 0\n"
                                 "tmpfs /run tmpfs rw 0 0\n"
                                 "/dev/sdz1 /boot/efi vfat rw 0 0\n"
                                 "/dev/sda1 /usr vfat rw 0 0\n"
                                 "/dev/sda1 /etc/passwd ext4 rw 0 0\n"
                                 "/dev/sdb1 /mnt/PEN\\040DRIVE ext4 rw 0 0\n"
                                 "systemd-1 /mnt/cartao autofs rw 0 0\n"
                                 "/dev/sdc1 /mnt/cartao fuseblk rw 0 0\n"
                                 "/dev/sr0 /media/ana/CD iso9660 ro 0 0\n"
                                 "/dev/mapper/luks /media/ana/cofre ext4 rw 0 0\n"
                                 "//servidor/bordados /media/rede cifs rw 0 0\n");
    EXPECT_THAT(readVolumes(table, home() / "sys/block"),
                ElementsAre(Volume{"/", Fixed}, Volume{"/usr", Fixed}, Volume{"/mnt/PEN DRIVE", Removable},
                            Volume{"/mnt/cartao", Removable}, Volume{"/media/ana/cofre", Removable},
                            Volume{"/media/rede", Network}));
    EXPECT_THAT(readVolumes(home() / "none"), IsEmpty());
}

TEST(Volumes, OnlyADriveCountsAsAChange) {
    MountTable table(writeFile("mounts", ""));
    int changes = 0;
    QObject::connect(&table, &MountTable::changed, [&] { ++changes; });
    writeFile("mounts", "tmpfs /run/user/7 tmpfs rw 0 0\n");
    table.readAgain();
    EXPECT_EQ(changes, 0);
    writeFile("mounts", "/dev/stick /media/PEN vfat rw 0 0\n");
    table.readAgain();
    EXPECT_EQ(changes, 1);
}

TEST(Files, AMoveNeverReplaces) {
    const Path rose = writeFile("loja/rosa.dst", "rosa");
    const Path lily = writeFile("loja/lirio.dst", "lirio");
    fs::create_symlink("nowhere", home() / "loja/solto.dst");
    fs::create_hard_link(rose, home() / "loja/ROSA.dst");
    for (const char* taken : {"lirio.dst", "solto.dst", "ROSA.dst"})
        EXPECT_THROW(moveFile(rose, home() / "loja" / taken), FileError) << taken;
    EXPECT_EQ(readText(lily), "lirio");

    moveFile(rose, home() / "loja/flor.dst");
    EXPECT_THAT(namesIn(home() / "loja"), ElementsAre("ROSA.dst", "flor.dst", "lirio.dst", "solto.dst"));
}

TEST(Trash, KeepsEachFileWithItsOrigin) {
    const Path trash = home() / ".local/share/Trash";
    moveToTrash(writeFile("loja 1/ação.dst", "first"));
    moveToTrash(writeFile("loja 1/ação.dst", "second"));
    moveToTrash(home() / "loja 1/");

    EXPECT_THAT(namesIn(trash / "files"), ElementsAre("ação.2.dst", "ação.dst", "loja 1"));
    EXPECT_EQ(readText(trash / "files/ação.dst"), "first");
    EXPECT_THAT(
        readText(trash / "info/ação.2.dst.trashinfo"),
        HasSubstr("[Trash Info]\nPath=" + home().string() + "/loja%201/a%C3%A7%C3%A3o.dst\nDeletionDate=2"));
}

TEST(Trash, TakesAFileOffAnotherVolumeOrLeavesItWhole) {
    const TemporaryFolder drive("/dev/shm");
    const Path design = writeFile(drive.path() / "rosa.dst", "the only copy");
    const Path trash = home() / ".local/share/Trash";
    {
        const ReadOnly locked(drive.path());
        EXPECT_THROW(moveToTrash(design), FileError);
    }
    EXPECT_EQ(readText(design), "the only copy");
    EXPECT_THAT(namesIn(trash / "files"), IsEmpty());
    EXPECT_THAT(namesIn(trash / "info"), IsEmpty());

    moveToTrash(design);
    EXPECT_THAT(namesIn(drive.path()), IsEmpty());
    EXPECT_EQ(readText(trash / "files/rosa.dst"), "the only copy");
}

}  // namespace
}  // namespace zandor::platform
