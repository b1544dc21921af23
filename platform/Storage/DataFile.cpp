#include "platform/Storage/DataFile.h"

#include "platform/Core/PerEngine.h"
#include "platform/Storage/JsonReader.h"
#include "platform/Storage/TextAsset.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <map>

namespace Olvane::Platform
{

namespace
{

struct ParsedDataFiles
{
    std::map<std::string, DataNode, std::less<>> byPath;
};

} // namespace

DataNode::DataNode(std::shared_ptr<const JsonDocument> document, const nlohmann::json& value)
    : _document(std::move(document)), _value(&value)
{
}

DataNode DataNode::operator[](std::string_view key) const
{
    const auto member = _value->find(key);
    if (member == _value->end())
        Fail(fmt::format("the key '{}' is missing", key));
    return {_document, *member};
}

DataNode DataNode::operator[](std::size_t index) const
{
    if (!_value->is_array() || index >= _value->size())
        Fail(fmt::format("there is no element {}", index));
    return {_document, (*_value)[index]};
}

bool DataNode::Has(std::string_view key) const
{
    return _value->contains(key);
}

std::vector<std::string> DataNode::Keys() const
{
    return JsonReader(*_document, *_value).Keys();
}

std::vector<DataNode> DataNode::Elements() const
{
    if (!_value->is_array())
        Fail("expected an array");
    std::vector<DataNode> elements;
    for (const nlohmann::json& element : *_value)
        elements.push_back({_document, element});
    return elements;
}

void DataNode::Fail(std::string_view problem) const
{
    _document->Fail(*_value, problem);
}

void DataNode::Read(const AnyValue& target) const
{
    JsonReader reader(*_document, *_value);
    target.TransferWith(reader);
}

DataNode DataFile::Load(std::string_view path)
{
    auto& parsed = PerEngine<ParsedDataFiles>().byPath;
    if (const auto known = parsed.find(path); known != parsed.end())
        return known->second;

    const std::string name = fmt::format("{}.json", path);
    const TextAsset* file = TextAsset::TryFind(path);
    if (file == nullptr)
        throw FatalException(fmt::format("The resource {} is missing.", name));
    return parsed.emplace(path, Parse(name, file->Text())).first->second;
}

DataNode DataFile::Parse(std::string name, std::string_view text)
{
    const auto document = std::make_shared<const JsonDocument>(std::move(name), text, JsonOrigin::Authored);
    return {document, document->Root()};
}

} // namespace Olvane::Platform
