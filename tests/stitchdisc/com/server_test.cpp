// The built library, as its clients meet it.

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QTimer>

#include "platform/registry.h"
#include "stitchdisc/com/emb_convert.h"
#include "tests/stitchdisc/com/installation.h"
#include "tests/support/locations.h"
#include "tests/support/processes.h"

namespace zandor::stitchdisc {
namespace {

using com::Status;
using com::Text;
using test::designFile;
using test::home;
using testing::HasSubstr;

Path libraryFile() {
    return test::builtFile("libstitchdisc.so");
}

Status callExport(const char* name) {
    return platform::SharedLibrary(libraryFile()).function<Status()>(name)();
}

Status statusOf(const std::function<void()>& call) {
    try {
        call();
        return Status::Ok;
    } catch (const ComError& error) {
        return error.status();
    }
}

std::string disccall(const std::vector<std::string>& calls) {
    QStringList arguments;
    for (const std::string& call : calls)
        arguments << QString::fromStdString(call);
    const test::Outcome outcome = test::run(test::builtFile("disccall"), arguments);
    return outcome.output.toStdString() +
           (outcome.exitCode == 0 ? "" : "exit " + std::to_string(outcome.exitCode));
}

class ProgressBar final : public com::Object<com::IDispatch> {
public:
    Status GetIDsOfNames(const char* name, com::DispId* id) override {
        *id = std::string_view(name) == "Max" ? 1 : std::string_view(name) == "Value" ? 2 : 0;
        return *id != 0 ? Status::Ok : Status::UnknownName;
    }

    Status Invoke(com::DispId id, com::Access access, const com::Variant* value, std::size_t,
                  com::Variant*) override {
        EXPECT_EQ(access, com::Access::Put);
        (id == 1 ? maxima : values).push_back(value->number);
        return Status::Ok;
    }

    std::vector<int> maxima;
    std::vector<int> values;
};

TEST(DiscServer, ExportsFourFunctionsAndNeedsNoQt) {
    const QString symbols = test::run("nm", {"-D", "--defined-only", "-j", libraryFile().c_str()}).output;
    EXPECT_EQ(symbols, "DllCanUnloadNow\nDllGetClassObject\nDllRegisterServer\nDllUnregisterServer\n");
    EXPECT_FALSE(test::run("ldd", {libraryFile().c_str()}).output.contains("libQt"));
}

TEST(DiscServer, StaysLoadedWhileAnythingOfItIsInUse) {
    const platform::SharedLibrary library(libraryFile());
    const auto getClassObject = library.function<decltype(DllGetClassObject)>("DllGetClassObject");
    void* made = nullptr;
    EXPECT_EQ(getClassObject(_clsDiscIO::kId, com::IClassFactory::kId, &made), Status::ClassNotAvailable);
    EXPECT_EQ(getClassObject(clsDiscIO, com::IDispatch::kId, &made), Status::NoInterface);
    EXPECT_EQ(callExport("DllCanUnloadNow"), Status::Ok);

    const auto newFactory = [&] {
        EXPECT_EQ(getClassObject(clsDiscIO, com::IClassFactory::kId, &made), Status::Ok);
        return com::Ref<com::IClassFactory>(static_cast<com::IClassFactory*>(made));
    };
    auto factory = newFactory();
    EXPECT_EQ(factory->CreateInstance(factory.get(), com::IUnknown::kId, &made), Status::NoAggregation);
    EXPECT_EQ(factory->CreateInstance(nullptr, com::IClassFactory::kId, &made), Status::NoInterface);
    ASSERT_EQ(factory->CreateInstance(nullptr, com::IDispatch::kId, &made), Status::Ok);
    com::Ref<com::IDispatch> object(static_cast<com::IDispatch*>(made));
    factory.reset();
    EXPECT_EQ(callExport("DllCanUnloadNow"), Status::False);
    object.reset();
    newFactory()->LockServer(1);
    EXPECT_EQ(callExport("DllCanUnloadNow"), Status::False);
    newFactory()->LockServer(0);
    EXPECT_EQ(callExport("DllCanUnloadNow"), Status::Ok);
}

TEST(DiscServer, RegistersItselfForClientsToFind) {
    platform::IniFile registry = platform::openRegistry(platform::RegistryRoot::ClassesRoot);
    registry.writeText(".pes", platform::kDefaultValue, "tsZDV");
    TEmbConvert wrapper;
    EXPECT_THROW(wrapper.Connect(), std::runtime_error);
    EXPECT_FALSE(wrapper.Connected());

    ASSERT_EQ(callExport("DllRegisterServer"), Status::Ok);
    EXPECT_THAT(test::readText(registry.path()),
                testing::AllOf(HasSubstr("[CLSID\\{E858A93D-0C47-410E-8B7E-A69523D30088}\\InprocServer32]"),
                               HasSubstr("[Interface\\{18D7C8E3-0770-4D11-80EC-DE815E819395}]"),
                               HasSubstr("[TypeLib\\{ADCA5528-8823-424A-ADCB-9387DAA70672}\\2.1\\409]")));
    wrapper.Connect().put("MaxStitchLen", 70);
    EXPECT_EQ(wrapper.Connect().call("MaxStitchLen").number, 70);
    wrapper.Disconnect();

    ASSERT_EQ(callExport("DllUnregisterServer"), Status::Ok);
    EXPECT_EQ(test::readText(registry.path()), "[.pes]\n@=tsZDV\n\n");
}

TEST(DiscClass, KeepsTheOrderAndIdsThatCompiledClientsRelyOn) {
    const DiscClient client(libraryFile());
    const com::TypeInfo* type = client->GetTypeInfo();
    std::ostringstream members;
    for (const auto& [name, id, access] : std::span(type->members, type->memberCount))
        members << name << (access == com::Access::Put ? "=" : " ") << std::hex << id << ' ';
    EXPECT_EQ(
        members.str(),
        "FormatDisc 60030026 Files 68030025 Format 68030024 FreeStitches 68030023 SetDrive 68030022 "
        "SetDrive=68030022 SaveTheVector 6003002a RestoreTheVector 6003002b DiscType 68030021 "
        "ReadFromDisc 6003002c DeleteFromDisc 6003002d DirectoryFDR 6003002e DirectoryZSK 6003002f "
        "DirectoryFMC 60030030 Format720 60030031 MaxStitchLen 68030020 PESAbosulte=6803001f "
        "MaxStitchLen=68030020 HoopSize 6803001e HoopSize=6803001e SourceDesign 6803001c "
        "SourceDesign=6803001c DestinationDesign 6803001b DestinationDesign=6803001b ConvertDesign 60030033 "
        "BarudanStartColour 6803001a BarudanStartColour=6803001a WriteToDisc 60030035 ReadDisc 60030036 "
        "GNConvertFile 60030038 ");
}

TEST(DiscClass, ConvertsEarlyBoundAndSharesItsSettingsBetweenObjects) {
    std::optional<DiscClient> first(libraryFile());
    first->put("SetDrive", 1);
    first->put("BarudanStartColour", com::Bool::True);
    first->put("SourceDesign", Text("the first object's own"));
    const DiscClient second(libraryFile());
    EXPECT_EQ(first->call("SetDrive").number, 0);
    EXPECT_EQ(second.call("SourceDesign").text.view(), "");
    first.reset();

    std::int16_t result = -1;
    const auto convertTo = [&](const char* name) {
        second->put_DestinationDesign(Text((home() / name).native()));
        EXPECT_EQ(second->ConvertDesign(&result), Status::Ok);
        EXPECT_EQ(result, 0);
        Text hoop;
        second->get_HoopSize(&hoop);
        return std::string(hoop.view());
    };
    second->put_SourceDesign(Text(designFile("rosa.dst")));
    EXPECT_EQ(convertTo("rosa.pes"), "100x100");
    EXPECT_EQ(convertTo("rosa.dsb"), "");
    EXPECT_EQ(test::readText(home() / "rosa.dsb")[512], '\xE9');
    EXPECT_EQ(second->ConvertDesign(nullptr), Status::NullPointer);
}

TEST(DiscClass, RefusesALateBoundCallThatDoesNotFit) {
    const DiscClient client(libraryFile());
    EXPECT_EQ(statusOf([&] { client.call("Eject"); }), Status::UnknownName);
    EXPECT_EQ(statusOf([&] { client.call("PESAbosulte"); }), Status::MemberNotFound);
    EXPECT_EQ(statusOf([&] { client.put("Files", Text()); }), Status::MemberNotFound);
    EXPECT_EQ(statusOf([&] { client.call("FormatDisc"); }), Status::BadArgumentCount);
    EXPECT_EQ(statusOf([&] { client.call("FormatDisc", {0, 0}); }), Status::BadArgumentCount);
    EXPECT_EQ(statusOf([&] { client.call("FormatDisc", {Text("FMC")}); }), Status::TypeMismatch);
    EXPECT_EQ(statusOf([&] { client.call("FormatDisc", {65'536}); }), Status::Overflow);
    EXPECT_EQ(statusOf([&] { client.call("WriteToDisc", {Text(), Text(), 3, 1}); }), Status::TypeMismatch);
}

TEST(DiscClass, ReportsProgressToTheCallersObject) {
    test::setFloppy("A", home() / "a.img");
    const DiscClient client(libraryFile());
    const std::string rose = designFile("rosa.dst", {.stitches = 3'500});
    const com::Ref<ProgressBar> bar(new ProgressBar);
    client.call("FormatDisc", {ZSKDisc});

    ASSERT_EQ(client.call("WriteToDisc", {Text(rose), Text(), ZSKDisc, bar.get()}).number, 0);
    EXPECT_THAT(bar->maxima, testing::ElementsAre(std::filesystem::file_size(rose)));
    EXPECT_THAT(bar->values, testing::SizeIs(3));
    const Text fetched((home() / "rosa.qep").native());
    ASSERT_EQ(client.call("ReadFromDisc", {0, Text(), fetched, ZSKDisc, bar.get()}).number, 0);
    ASSERT_EQ(client.call("ReadFromDisc", {0, Text(), fetched, ZSKDisc}).number, 0);
    EXPECT_THAT(bar->values, testing::SizeIs(6));
    EXPECT_EQ(bar->AddRef(), 2U);
    bar->Release();
}

TEST(DiscClass, KeepsTheHostsLoopRunningAndRejectsWhatItCallsMeanwhile) {
    int argumentCount = 0;
    QCoreApplication application(argumentCount, nullptr);
    test::setFloppy("A", home() / "a.img");
    const DiscClient client(libraryFile());
    const Text rose(designFile("rosa.dst"));
    const Text copy((home() / "copy.hus").native());
    client.call("FormatDisc", {FMC});

    int interruptions = 0;
    QTimer meanwhile;
    QObject::connect(&meanwhile, &QTimer::timeout, [&] {
        ++interruptions;
        const DiscClient other(libraryFile());
        other.put("SetDrive", 1);
        other.put("SourceDesign", rose);
        other.put("DestinationDesign", copy);
        for (const char* member :
             {"ReadDisc", "DirectoryFMC", "Format720", "RestoreTheVector", "ConvertDesign"})
            EXPECT_EQ(statusOf([&] { other.call(member); }), Status::CallRejected) << member;
        EXPECT_EQ(statusOf([&] { other.call("FormatDisc", {ZSKDisc}); }), Status::CallRejected);
        EXPECT_EQ(statusOf([&] { other.call("GNConvertFile", {rose, copy}); }), Status::CallRejected);
    });
    QTimer::singleShot(0, [&] {
        meanwhile.start(0);
        EXPECT_EQ(client.call("WriteToDisc", {rose, Text(), FMC}).number, 0);
        meanwhile.stop();
        application.quit();
    });
    application.exec();

    EXPECT_GT(interruptions, 10);
    EXPECT_FALSE(platform::fileExists(copy.view()));
    EXPECT_THAT(disccall({"ReadDisc", "Files"}),
                testing::MatchesRegex("ReadDisc: 0\nFiles: A01     .DAT +[0-9]+\n\n"));
}

TEST(Disccall, PutsGetsAndCalls) {
    EXPECT_EQ(disccall({"MaxStitchLen", "MaxStitchLen=19", "MaxStitchLen", "MaxStitchLen=20", "maxstitchlen",
                        "MaxStitchLen=121", "MaxStitchLen()", "MaxStitchLen=122", "MaxStitchLen"}),
              "MaxStitchLen: 50\nMaxStitchLen: 40\nmaxstitchlen: 20\nMaxStitchLen: 121\nMaxStitchLen: 40\n");
    EXPECT_EQ(disccall({"SourceDesign=a(1)=b,c", "SourceDesign", "BarudanStartColour=1", "BarudanStartColour",
                        "HoopSize=200x300", "HoopSize", "SaveTheVector", "FreeStitches", "WriteToDisc(,,4)"}),
              "SourceDesign: a(1)=b,c\nBarudanStartColour: -1\nHoopSize: \nSaveTheVector: \nFreeStitches: "
              "0\nWriteToDisc: 3\n");
    EXPECT_EQ(disccall({"DiscType", "Eject", "DiscType"}), "DiscType: 0\nexit 1");
}

TEST(Disccall, ConvertsThroughTheHusqvarnaRoutinesAndKeepsAnOlderFileOnFailure) {
    const std::string packed = home() / "rosa.hus";
    EXPECT_EQ(disccall({"GNConvertFile(" + designFile("rosa.dst") + "," + packed + ")"}),
              "GNConvertFile: 0\n");
    const std::string before = test::readText(packed);
    EXPECT_THAT(disccall({"GNConvertFile(missing.dst," + packed + ")"}),
                testing::MatchesRegex("GNConvertFile: [1-9][0-9]*\n"));
    EXPECT_EQ(test::readText(packed), before);
}

TEST(Disccall, FormatsADosDiscThatMtoolsCanUse) {
    const Path image = home() / "a.img";
    test::setFloppy("A", image);
    const auto mtools = [&](const char* command, const QStringList& arguments) {
        return test::run(command, QStringList{"-i", image.c_str()} + arguments).output.toStdString();
    };
    for (const auto& [call, answer] :
         {std::pair{"FormatDisc(3)", "FormatDisc: 0\n"}, {"Format720", "Format720: -1\n"}}) {
        ASSERT_EQ(disccall({call}), answer);
        EXPECT_THAT(mtools("mdir", {"::"}),
                    testing::AllOf(HasSubstr("No files"), HasSubstr("730 112 bytes free")));
        const std::string text(5'000, 'x');
        mtools("mcopy", {test::writeFile("leia.txt", text).c_str(), "::"});
        EXPECT_EQ(mtools("mtype", {"::leia.txt"}), text);
    }

    // A high-density disc is a DOS disc too.
    test::setFloppy("A_mount", Path(designFile("floppy/rosa.dst")).parent_path());
    mtools("mformat", {"-C", "-f", "1440", "::"});
    EXPECT_EQ(disccall({"ReadDisc", "Format"}), "ReadDisc: 0\nFormat: Tajima Disc\n");
}

}  // namespace
}  // namespace zandor::stitchdisc
