/*
 * Keeps serialized values in the platform's preferences, enciphered if asked, and copies them to
 * and from the marked members of live objects. A write is serialized, enciphered, noted in the key
 * list and stored; a read goes the other way and falls back to a default when a step fails.
 * Initialize has to come first, as it sets the serializer and cipher and loads the key list and
 * the members. Values set later reach the store at once, but members are written and the store is
 * flushed only by Save.
 */
#include "framework/Modules/PrefsStorage.h"

#include "framework/Helpers/NotInitializedException.h"
#include "framework/Modules/App.h"
#include "framework/Serialization/SerializePrefsAttribute.h"
#include "platform/Storage/Preferences.h"

#include <algorithm>

namespace Olvane::Engine
{
inline namespace Modules
{

using Serialization::SerializePrefsAttribute;

namespace
{

/// The store is initialised before `App` has built its logger, and stays silent until then.
ILogger* PrefsLogger()
{
    const App* app = App::Instance();
    return app != nullptr ? app->Logger() : nullptr;
}

void ReportPrefsFailure(const std::exception& exception)
{
    if (ILogger* logger = PrefsLogger())
        logger->LogException(exception);
}

void ReportUndecipherable(const std::exception& exception)
{
    ILogger* logger = PrefsLogger();
    if (logger == nullptr)
        return;
    logger->LogWarning(Texts::Tags::PrefsStorage, Texts::Errors::NonEncryptedValuesFound);
    logger->LogWarning(Texts::Tags::PrefsStorage, StackTraceOf(exception));
    try
    {
        // Does nothing when no inner exception is attached. Otherwise the inner one is logged
        // before the outer one.
        std::rethrow_if_nested(exception);
    }
    catch (const std::exception& inner)
    {
        logger->LogException(inner);
        logger->LogWarning(Texts::Tags::PrefsStorage, StackTraceOf(inner));
    }
    logger->LogException(exception);
}

const SerializePrefsAttribute* MarkOf(const MemberDescription& member)
{
    // Null for an unmarked member. StandInFor and MemberKey dereference the result, so they may
    // only be given members that passed ForEachMarkedMember.
    return member.marks.Find<SerializePrefsAttribute>();
}

void ForEachMarkedMember(std::span<const TypeDescription> classTypes, const PrefsStorage::TypeFilter& propertyTypes,
                         const PrefsStorage::TypeFilter& fieldTypes,
                         const std::function<void(Object&, const MemberDescription&)>& action)
{
    for (const TypeDescription& classType : classTypes)
    {
        Object* object = classType.FindInstance();
        // A class without a live instance is passed over, so loading and saving leave its stored
        // values as they are.
        if (object == nullptr)
            continue;
        const auto process = [&](std::span<const MemberDescription> members, const PrefsStorage::TypeFilter& filter) {
            for (const MemberDescription& member : members)
                if (MarkOf(member) != nullptr && (!filter || std::ranges::count(*filter, member.valueType.Class()) > 0))
                    action(*object, member);
        };
        process(classType.Properties(), propertyTypes);
        process(classType.Fields(), fieldTypes);
    }
}

/// What stands in for a member's missing value: the mark's default, or else a new instance unless it is a text.
AnyValue StandInFor(const MemberDescription& member)
{
    if (const AnyValue& defaultValue = MarkOf(member)->DefaultValue())
        return defaultValue;
    // A text without a default stays an empty value, while a number, say, gets a newly created
    // one.
    return member.valueType.Class() == Type::Of<std::string>() ? AnyValue() : member.valueType.Create();
}

} // namespace

void PrefsStorage::Initialize(std::optional<std::string> appId,
                              std::shared_ptr<Serialization::IPrefsSerializer> serializer, bool useCrypto,
                              const std::vector<TypeDescription>& serializedTypes,
                              const std::vector<Assembly>& serializedTypesAssemblies)
{
    if (!serializer)
        throw ArgumentNullException("serializer");

    _serializedTypes.insert(_serializedTypes.end(), serializedTypes.begin(), serializedTypes.end());
    for (const Assembly& assembly : serializedTypesAssemblies)
        for (const TypeDescription& exported : assembly)
            if (exported.TypeMarks().Find<SerializePrefsAttribute>() != nullptr)
                _serializedTypes.push_back(exported);

    // These three must be set before anything is loaded: the app id is part of the keys, and
    // reading needs the cipher and the serializer.
    _serializer = std::move(serializer);
    _appId = std::move(appId);
    _cipher = useCrypto ? std::optional(Serialization::PrefsCipher()) : std::nullopt;

    LoadKeys();
    // The copy lives until the call returns, so the span stays valid even if writing a member
    // leads to a change of _serializedTypes.
    LoadAttributesWithTypes(std::vector(_serializedTypes));
    // Set before the event is raised, so that its listeners can already use the methods that
    // require initialization.
    _isInitialized = true;
    Initialized.Raise();
}

AnyValue PrefsStorage::GetValue(ValueType type, const std::string& key, const AnyValue& defaultValue) const
{
    RequireInitialized();
    if (!type)
        throw ArgumentNullException("type");
    return GetValueInner(type, key, defaultValue);
}

bool PrefsStorage::SetValue(const std::string& key, const AnyValue& value)
{
    RequireInitialized();
    std::optional<std::string> text = _serializer->Serialize(value);
    if (text)
        text = EncryptValue(key, std::move(*text));
    // Without a text, from the serializer or after a failed encryption, the old stored value and
    // the key list stay untouched.
    if (!text)
        return false;
    SetLocalEncryptedValue(key, std::move(*text));
    return true;
}

void PrefsStorage::Save()
{
    RequireInitialized();
    // Members come before the key list, because saving them can add keys that the list must
    // contain.
    SaveAttributesWithTypes(_serializedTypes);
    SetValue(AllKeysKey, _keys);
    Preferences::Current().Flush();
}

void PrefsStorage::DeleteAll()
{
    RequireInitialized();
    // Deletes the keys this class has noted, not the whole preference store. Marked members keep
    // their values in memory, so the next Save stores them again.
    for (const std::string& key : _keys)
        Preferences::Current().Delete(key);
    _keys.clear();
}

bool PrefsStorage::HasKey(std::string_view key) const
{
    // Looks in the key list and not in the store, and does not require initialization.
    return std::ranges::find(_keys, key) != _keys.end();
}

std::vector<std::string> PrefsStorage::GetAllKeys() const
{
    RequireInitialized();
    return _keys;
}

void PrefsStorage::LoadAttributesWithTypes(std::span<const TypeDescription> classTypes, const TypeFilter& propertyTypes,
                                           const TypeFilter& fieldTypes)
{
    // Tests the serializer and not _isInitialized, because Initialize calls this before it sets
    // that flag.
    if (!_serializer)
        throw NotInitializedException();
    ForEachMarkedMember(classTypes, propertyTypes, fieldTypes, [this](Object& object, const MemberDescription& member) {
        member.write(object, GetValueInner(member.valueType, MemberKey(member), StandInFor(member)));
    });
}

void PrefsStorage::SaveAttributesWithTypes(std::span<const TypeDescription> classTypes, const TypeFilter& propertyTypes,
                                           const TypeFilter& fieldTypes)
{
    ForEachMarkedMember(classTypes, propertyTypes, fieldTypes, [this](Object& object, const MemberDescription& member) {
        const AnyValue value = member.read(object);
        // The result is ignored, so a member that cannot be stored does not keep the rest from
        // being saved.
        SetValue(MemberKey(member), value ? value : StandInFor(member));
    });
}

void PrefsStorage::RequireInitialized() const
{
    if (!_isInitialized)
        throw NotInitializedException();
}

void PrefsStorage::LoadKeys()
{
    using KeyList = std::vector<std::string>;
    // Uses the inner read, since GetValue would throw at this stage of Initialize.
    const AnyValue stored = GetValueInner(ValueType::Of<KeyList>(), AllKeysKey, {});
    // The held type is checked before As, and anything but a key list leaves _keys unchanged.
    if (stored && stored.HeldType() == Type::Of<KeyList>())
        _keys = stored.As<KeyList>();
}

std::string PrefsStorage::PrefixedKey(std::string_view className, std::string_view key) const
{
    // App id "demo", class "Score" and key "Best" give "demo.Score.Best"; without an app id it is
    // "Score.Best".
    return fmt::format("{}{}.{}", _appId ? *_appId + '.' : "", className, key);
}

std::string PrefsStorage::MemberKey(const MemberDescription& member) const
{
    // A key given by the mark is used as it stands, without app id or class. Otherwise the class
    // part comes from the member's value type, not from the class that declares it. Changing
    // either rule cuts existing stored values off from their members.
    return MarkOf(member)->Key().value_or(PrefixedKey(member.valueType.Class().FullName(), member.name));
}

AnyValue PrefsStorage::GetValueInner(ValueType type, const std::string& key, const AnyValue& defaultValue) const
{
    std::optional<std::string> stored = Preferences::Current().Get(key);
    // An empty stored text counts as missing.
    if (!stored || stored->empty())
        return defaultValue;
    const std::optional<std::string> text = DecryptValue(key, std::move(*stored));
    if (!text)
        return defaultValue;
    try
    {
        return _serializer->Deserialize(type, *text, defaultValue);
    }
    catch (const std::exception& exception)
    {
        ReportPrefsFailure(exception);
        return defaultValue;
    }
}

void PrefsStorage::SetLocalEncryptedValue(const std::string& key, std::string stored)
{
    // Each key is noted once, however often its value is replaced.
    if (!HasKey(key))
        _keys.push_back(key);
    Preferences::Current().Set(key, std::move(stored));
}

bool PrefsStorage::IsEnciphered(const std::string& key) const
{
    // Reading and writing share this test. If it changes for a key that already has a value, that
    // value is read the wrong way.
    return _cipher && std::ranges::find(_skipEncryptionOnKeys, key) == _skipEncryptionOnKeys.end();
}

std::optional<std::string> PrefsStorage::EncryptValue(const std::string& key, std::string text) const
{
    try
    {
        return IsEnciphered(key) ? _cipher->Encrypt(text) : std::move(text);
    }
    catch (const std::exception& exception)
    {
        ReportPrefsFailure(exception);
        return {};
    }
}

std::optional<std::string> PrefsStorage::DecryptValue(const std::string& key, std::string stored) const
{
    try
    {
        return IsEnciphered(key) ? _cipher->Decrypt(stored) : std::move(stored);
    }
    catch (const std::exception& exception)
    {
        ReportUndecipherable(exception);
        // Having no text makes GetValueInner return the default; the stored value stays until it
        // is overwritten or deleted.
        return {};
    }
}

} // namespace Modules
} // namespace Olvane::Engine
