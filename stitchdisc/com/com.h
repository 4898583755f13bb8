#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string_view>
#include <utility>

// The component model that the disc library speaks: counted objects behind tables of functions, made by
// a class factory and callable by name. It needs only the standard library and has nothing to link, and
// every type that crosses the border has a C layout. No exception ever crosses it.
namespace zandor::com {

/// Whether a call could be made, which is apart from the result code that a member answers.
enum class Status : std::uint32_t {
    Ok = 0,
    False = 1,  ///< no failure: the answer "no"
    NoInterface = 0x80004002,
    NullPointer = 0x80004003,
    Failed = 0x80004005,
    CallRejected = 0x80010001,  ///< another call is still at work
    MemberNotFound = 0x80020003,
    TypeMismatch = 0x80020005,
    UnknownName = 0x80020006,
    Overflow = 0x8002000A,
    BadArgumentCount = 0x8002000E,
    NoAggregation = 0x80040110,
    ClassNotAvailable = 0x80040111,
};

struct Guid {
    std::uint32_t first;
    std::uint16_t second;
    std::uint16_t third;
    std::array<std::uint8_t, 8> rest;

    friend constexpr bool operator==(const Guid&, const Guid&) = default;
};

enum class Bool : std::int16_t { False = 0, True = -1 };

/// A counted UTF-8 text, which may hold NULs. It lives on the C heap, so either side may free it.
class Text {
public:
    Text() = default;
    Text(const Text& other) : Text(other.view()) {}
    Text(Text&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}
    ~Text() { std::free(data_); }

    explicit Text(std::string_view text)
        : data_(static_cast<char*>(std::calloc(text.size() + 1, 1))), size_(text.size()) {
        if (data_ == nullptr)
            throw std::bad_alloc();
        text.copy(data_, size_);
    }

    Text& operator=(Text other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        return *this;
    }

    std::string_view view() const { return {data_, size_}; }

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
};

struct IDispatch;

/// An argument or the result of a late-bound call.
struct Variant {
    enum class Type : std::uint16_t { Empty, Int16, Int32, Bool, Text, Object };

    Variant() = default;
    Variant(std::int16_t value) : type(Type::Int16), number(value) {}
    Variant(std::int32_t value) : type(Type::Int32), number(value) {}
    Variant(Bool value) : type(Type::Bool), number(static_cast<std::int16_t>(value)) {}
    Variant(Text value) : type(Type::Text), text(std::move(value)) {}
    Variant(IDispatch* value) : type(Type::Object), object(value) {}

    Type type = Type::Empty;
    std::int32_t number = 0;
    Text text;
    IDispatch* object = nullptr;  ///< lent for the length of the call
};

using DispId = std::int32_t;

/// A name is read or called in the same way, so only a put has to be told apart.
enum class Access : std::uint16_t { GetOrCall, Put };

struct MemberInfo {
    const char* name;
    DispId id;
    Access access;
};

/// An interface's own members, in the order of its table of functions.
struct TypeInfo {
    const char* name;
    std::uint16_t majorVersion;
    std::uint16_t minorVersion;
    const MemberInfo* members;
    std::size_t memberCount;
};

struct IUnknown {
    static constexpr Guid kId{0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

    /// What it hands out is counted, and must be released.
    virtual Status QueryInterface(const Guid& id, void** result) = 0;
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;

protected:
    ~IUnknown() = default;
};

struct IClassFactory : IUnknown {
    static constexpr Guid kId{0x00000001, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

    /// `outer` must be null.
    virtual Status CreateInstance(IUnknown* outer, const Guid& id, void** result) = 0;
    /// Keeps the library from being unloaded while it has no objects.
    virtual Status LockServer(std::int32_t lock) = 0;
};

struct IDispatch : IUnknown {
    static constexpr Guid kId{0x00020400, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

    /// An object need not describe itself: these answer 0 and null.
    virtual std::uint32_t GetTypeInfoCount() { return GetTypeInfo() != nullptr ? 1 : 0; }
    virtual const TypeInfo* GetTypeInfo() { return nullptr; }

    /// Finds a member's name in any letter case.
    virtual Status GetIDsOfNames(const char* name, DispId* id) = 0;

    /// The arguments come in the order of the parameters. `result` may be null.
    virtual Status Invoke(DispId id, Access access, const Variant* arguments, std::size_t count,
                          Variant* result) = 0;
};

struct Releaser {
    void operator()(IUnknown* object) const { object->Release(); }
};

/// Holds one count of an object.
template <typename Interface>
using Ref = std::unique_ptr<Interface, Releaser>;

/// The counting for an object that is made with `new`. It starts with one count, and answers to
/// `Interface`, to those of its bases that are named after it, and to IUnknown.
template <typename Interface, typename... Bases>
class Object : public Interface {
public:
    Status QueryInterface(const Guid& id, void** result) override {
        if (result == nullptr)
            return Status::NullPointer;
        *result = nullptr;
        if (id != IUnknown::kId && id != Interface::kId && ((id != Bases::kId) && ...))
            return Status::NoInterface;
        AddRef();
        *result = static_cast<Interface*>(this);
        return Status::Ok;
    }

    std::uint32_t AddRef() override { return ++count_; }

    std::uint32_t Release() override {
        const std::uint32_t left = --count_;
        if (left == 0)
            delete this;
        return left;
    }

protected:
    virtual ~Object() = default;

private:
    std::atomic<std::uint32_t> count_ = 1;
};

}  // namespace zandor::com
