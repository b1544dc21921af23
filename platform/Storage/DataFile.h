#pragma once

#include "platform/Storage/AnyValue.h"

#include <nlohmann/json_fwd.hpp>

namespace Olvane::Platform
{

class JsonDocument;

/// A place in a file of authored data. Reading is strict, since a mistake there is the author's to mend: a missing
/// section, an unknown key or a value that does not fit is a fatal `DataException` that names the file and the key.
/// Enumerations may be given by name. It is cheap to copy and keeps its file alive.
class DataNode
{
public:
    DataNode operator[](std::string_view key) const;
    DataNode operator[](std::size_t index) const;
    bool Has(std::string_view key) const;

    /// The keys of an object, in alphabetical order.
    std::vector<std::string> Keys() const;
    std::vector<DataNode> Elements() const;

    /// Members that the data leaves out keep their values.
    template <class T>
    void ReadInto(T& value) const
    {
        Read(AnyValue::ViewOf(value));
    }

    template <class T>
    T As() const
    {
        T value{};
        ReadInto(value);
        return value;
    }

    /// Reports a mistake that only the caller can see, such as a name that refers to nothing.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class DataFile;

    DataNode(std::shared_ptr<const JsonDocument> document, const nlohmann::json& value);
    void Read(const AnyValue& target) const;

    std::shared_ptr<const JsonDocument> _document;
    const nlohmann::json* _value;
};

/// The JSON files that designers tune.
class DataFile
{
public:
    /// The built-in file at a path such as "Data/aliens". It is parsed once; a missing one is a `FatalException`.
    static DataNode Load(std::string_view path);

    /// Authored data from elsewhere, under the name that its mistakes are reported with.
    static DataNode Parse(std::string name, std::string_view text);
};

} // namespace Olvane::Platform
