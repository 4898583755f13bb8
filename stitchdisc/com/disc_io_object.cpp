#include "stitchdisc/com/disc_io_object.h"

#include "stitchdisc/com/late_binding.h"

namespace zandor::stitchdisc {
namespace {

template <typename Interface>
com::Ref<Interface> hold(Interface* object) {
    object->AddRef();
    return com::Ref<Interface>(object);
}

/// A progress bar that lacks one of the two properties is no reason to fail a conversion.
Progress progressThrough(com::IDispatch** PB) {
    if (PB == nullptr || *PB == nullptr)
        return {};
    const std::shared_ptr<com::IDispatch> ProgressObject = hold(*PB);
    return [ProgressObject](const char* property, std::int32_t number) {
        const com::Variant value(number);
        if (com::DispId id = 0; ProgressObject->GetIDsOfNames(property, &id) == com::Status::Ok)
            ProgressObject->Invoke(id, com::Access::Put, &value, 1, nullptr);
    };
}

std::string copyOf(const com::Text& text) {
    return std::string(text.view());
}

com::Bool boolOf(bool value) {
    return value ? com::Bool::True : com::Bool::False;
}

class DiscIo final : public com::Object<_clsDiscIO, com::IDispatch> {
public:
    explicit DiscIo(std::shared_ptr<DiscLibrary> library) : library_(std::move(library)) {
        library_->objectCreated();
    }

    const com::TypeInfo* GetTypeInfo() override { return &discIoTypeInfo(); }

    Status GetIDsOfNames(const char* name, com::DispId* id) override {
        return name != nullptr && id != nullptr ? findMember(name, *id) : Status::NullPointer;
    }

    Status Invoke(com::DispId id, com::Access access, const com::Variant* arguments, std::size_t count,
                  com::Variant* result) override {
        if (arguments == nullptr && count > 0)
            return Status::NullPointer;
        com::Variant answer;
        const Status status = statusOf([&] {
            return invokeMember(*this, id, access, {arguments, count}, answer);
        });
        if (result != nullptr && status == Status::Ok)
            *result = std::move(answer);
        return status;
    }

    // The discs.

    Status get_SetDrive(Int16* result) override { return give(result, library_->SetDrive); }
    Status put_SetDrive(Int16* value) override {
        return serve({value}, [&] { library_->SetDrive = *value; });
    }

    Status SaveTheVector() override {
        return serve({}, [&] { library_->SaveTheVector(); });
    }

    Status RestoreTheVector() override {
        return serve({}, [&] { library_->RestoreTheVector(); });
    }

    Status FormatDisc(Int16* FormatType, Int16* result) override {
        return serve({FormatType, result}, [&] { *result = library_->FormatDisc(*FormatType); });
    }

    Status Format720(Bool* result) override {
        return serve({result}, [&] { *result = boolOf(library_->Format720()); });
    }

    Status ReadDisc(Int16* result) override {
        return serve({result}, [&] { *result = library_->ReadDisc(); });
    }

    Status DirectoryFDR(Int16* result) override { return list(DiscKind::Fdr3, result); }
    Status DirectoryZSK(Int16* result) override { return list(DiscKind::Zsk, result); }
    Status DirectoryFMC(Int16* result) override { return list(DiscKind::Fmc, result); }

    Status get_Files(Text* result) override { return give(result, library_->listing().Files); }
    Status get_Format(Text* result) override { return give(result, library_->listing().Format); }
    Status get_FreeStitches(std::int32_t* result) override {
        return give(result, library_->listing().FreeStitches);
    }
    Status get_DiscType(Int16* result) override { return give(result, library_->listing().DiscType); }

    Status ReadFromDisc(Int16* FileNumber, Text* SourceName, Text* DestName, Int16* FormatType,
                        IDispatch** PB, Int16* result) override {
        return serve({FileNumber, SourceName, DestName, FormatType, result}, [&] {
            *result = library_->ReadFromDisc(*FileNumber, copyOf(*SourceName), copyOf(*DestName), *FormatType,
                                             progressThrough(PB));
        });
    }

    Status WriteToDisc(Text* SourceFile, Text* DestFile, Int16* FormatType, IDispatch** PB,
                       Int16* result) override {
        return serve({SourceFile, DestFile, FormatType, result}, [&] {
            *result = library_->WriteToDisc(copyOf(*SourceFile), copyOf(*DestFile), *FormatType,
                                            progressThrough(PB));
        });
    }

    Status DeleteFromDisc(Int16* FileNumber, Text* FileName, Int16* FormatType, Int16* result) override {
        return serve({FileNumber, FileName, FormatType, result}, [&] {
            *result = library_->DeleteFromDisc(*FileNumber, copyOf(*FileName), *FormatType);
        });
    }

    // The converter.

    Status get_SourceDesign(Text* result) override { return give(result, SourceDesign); }
    Status put_SourceDesign(const Text& value) override {
        return serve({}, [&] { SourceDesign = value; });
    }

    Status get_DestinationDesign(Text* result) override { return give(result, DestinationDesign); }
    Status put_DestinationDesign(const Text& value) override {
        return serve({}, [&] { DestinationDesign = value; });
    }

    Status get_MaxStitchLen(Int16* result) override { return give(result, library_->MaxStitchLen()); }
    Status put_MaxStitchLen(Int16* value) override {
        return serve({value}, [&] { library_->SetMaxStitchLen(*value); });
    }

    Status get_BarudanStartColour(Bool* result) override {
        return give(result, boolOf(library_->BarudanStartColour));
    }
    Status put_BarudanStartColour(Bool value) override {
        return serve({}, [&] { library_->BarudanStartColour = value != Bool::False; });
    }

    // Each conversion settles these two for itself, so what is put is accepted and has no effect.
    Status put_PESAbosulte(Bool* value) override {
        return value != nullptr ? Status::Ok : Status::NullPointer;
    }
    Status put_HoopSize(const Text& /*value*/) override { return Status::Ok; }
    Status get_HoopSize(Text* result) override { return give(result, library_->HoopSize()); }

    Status ConvertDesign(Int16* result) override {
        return serve({result}, [&] {
            *result = library_->ConvertDesign(copyOf(SourceDesign), copyOf(DestinationDesign));
        });
    }

    Status GNConvertFile(Text* SourceFile, Text* DestFile, Int16* result) override {
        return serve({SourceFile, DestFile, result},
                     [&] { *result = library_->GNConvertFile(copyOf(*SourceFile), copyOf(*DestFile)); });
    }

private:
    template <typename Work>
    Status serve(std::initializer_list<const void*> addresses, Work work) {
        if (std::ranges::count(addresses, nullptr) > 0)
            return Status::NullPointer;
        const auto self = hold(this);  // the host may release the object during a yield
        return statusOf([&] {
            work();
            return Status::Ok;
        });
    }

    template <typename Result, typename Value>
    Status give(Result* result, const Value& value) {
        return serve({result}, [&] { *result = static_cast<Result>(value); });
    }

    Status list(DiscKind kind, Int16* result) {
        return serve({result}, [&] { *result = library_->listDirectory(kind); });
    }

    std::shared_ptr<DiscLibrary> library_;
    Text SourceDesign;
    Text DestinationDesign;
};

}  // namespace

com::Ref<_clsDiscIO> makeDiscIo(std::shared_ptr<DiscLibrary> library) {
    return com::Ref<_clsDiscIO>(new DiscIo(std::move(library)));
}

}  // namespace zandor::stitchdisc
