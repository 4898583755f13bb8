#pragma once

#include "stitchdisc/com/com.h"

// The outside face of libstitchdisc.so. With com.h it is all that a client needs; docs/stitchdisc.md
// explains the members and their result codes. The order of the members is the order of the table of
// functions, on which compiled clients rely.
namespace zandor::stitchdisc {

/// The one class that the library makes.
inline constexpr com::Guid clsDiscIO{
    0xE858A93D, 0x0C47, 0x410E, {0x8B, 0x7E, 0xA6, 0x95, 0x23, 0xD3, 0x00, 0x88}};

enum FormatT : std::int16_t { FMC = 0, FDR3 = 1, ZSKDisc = 2, OtherDOS = 3, DSHD = 17 };

/// A parameter that is passed by address is only read. `PB` may be null, or point to null.
struct _clsDiscIO : com::IDispatch {
    static constexpr com::Guid kId{
        0x18D7C8E3, 0x0770, 0x4D11, {0x80, 0xEC, 0xDE, 0x81, 0x5E, 0x81, 0x93, 0x95}};

    using Status = com::Status;
    using Text = com::Text;
    using Bool = com::Bool;
    using Int16 = std::int16_t;

    virtual Status FormatDisc(Int16* FormatType, Int16* result) = 0;
    virtual Status get_Files(Text* result) = 0;
    virtual Status get_Format(Text* result) = 0;
    virtual Status get_FreeStitches(std::int32_t* result) = 0;
    virtual Status get_SetDrive(Int16* result) = 0;
    virtual Status put_SetDrive(Int16* value) = 0;
    virtual Status SaveTheVector() = 0;
    virtual Status RestoreTheVector() = 0;
    virtual Status get_DiscType(Int16* result) = 0;
    virtual Status ReadFromDisc(Int16* FileNumber, Text* SourceName, Text* DestName, Int16* FormatType,
                                IDispatch** PB, Int16* result) = 0;
    virtual Status DeleteFromDisc(Int16* FileNumber, Text* FileName, Int16* FormatType, Int16* result) = 0;
    virtual Status DirectoryFDR(Int16* result) = 0;
    virtual Status DirectoryZSK(Int16* result) = 0;
    virtual Status DirectoryFMC(Int16* result) = 0;
    virtual Status Format720(Bool* result) = 0;
    virtual Status get_MaxStitchLen(Int16* result) = 0;
    virtual Status put_PESAbosulte(Bool* value) = 0;
    virtual Status put_MaxStitchLen(Int16* value) = 0;
    virtual Status get_HoopSize(Text* result) = 0;
    virtual Status put_HoopSize(const Text& value) = 0;
    virtual Status get_SourceDesign(Text* result) = 0;
    virtual Status put_SourceDesign(const Text& value) = 0;
    virtual Status get_DestinationDesign(Text* result) = 0;
    virtual Status put_DestinationDesign(const Text& value) = 0;
    virtual Status ConvertDesign(Int16* result) = 0;
    virtual Status get_BarudanStartColour(Bool* result) = 0;
    virtual Status put_BarudanStartColour(Bool value) = 0;
    virtual Status WriteToDisc(Text* SourceFile, Text* DestFile, Int16* FormatType, IDispatch** PB,
                               Int16* result) = 0;
    virtual Status ReadDisc(Int16* result) = 0;
    virtual Status GNConvertFile(Text* SourceFile, Text* DestFile, Int16* result) = 0;
};

}  // namespace zandor::stitchdisc

// The library's four exports.
extern "C" {

[[gnu::visibility("default")]] zandor::com::Status DllGetClassObject(const zandor::com::Guid& classId,
                                                                     const zandor::com::Guid& id,
                                                                     void** result);

/// Ok when no object, factory or lock is left, else False.
[[gnu::visibility("default")]] zandor::com::Status DllCanUnloadNow();

/// Enter the class in the user's registry, and take it out again.
[[gnu::visibility("default")]] zandor::com::Status DllRegisterServer();
[[gnu::visibility("default")]] zandor::com::Status DllUnregisterServer();
}
